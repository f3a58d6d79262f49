// A dual bracket as text: a sideways tree per bracket, the champion's seat at
// the left edge and the first round furthest right, then the skiers who lost
// in each round. Every competitor line starts "r<round>." so the page layout
// boxes it for the judges' marks.
#include <algorithm>
#include <vector>

#include "model/meet.h"
#include "reports/report_job.h"
#include "scoring/duals.h"
#include "structure/bracket.h"

namespace velmora::report_detail {
namespace {

constexpr const char* kOpenSeat = "  ______________";
// Beyond every position a bracket hands out; a file may hold anything.
constexpr int kMaxPosition = 2 * kMaxDualSkiers;

enum class Branch { Root, Upper, Lower };

// Who sits at each position of each run of one sex's bracket.
class BracketSeats {
 public:
  BracketSeats(const Meet& meet, int e, bool male, int rounds)
      : seats_(static_cast<std::size_t>(rounds + 1)) {
    for (int i = 0; i < meet.entrantCount(); ++i) {
      const Entrant& skier = meet.entrant(i);
      if (inMenBracket(skier) != male) continue;
      for (int r = 0; r <= rounds; ++r) {
        const int position = BracketPosition(skier, e, r);
        if (position == 0 || position > kMaxPosition) continue;
        std::vector<int>& row = seats_[static_cast<std::size_t>(r)];
        if (position >= static_cast<int>(row.size())) row.resize(position + 1, -1);
        // A position held twice (a damaged file) counts for the first skier.
        if (row[position] < 0) row[position] = i;
      }
    }
  }
  // The entrant at the position of run r; -1 when the seat is empty.
  int at(int r, int position) const {
    if (r < 0 || r >= static_cast<int>(seats_.size()) || position < 1) return -1;
    const std::vector<int>& row = seats_[static_cast<std::size_t>(r)];
    return position < static_cast<int>(row.size()) ? row[position] : -1;
  }
  int highest(int r) const { return static_cast<int>(seats_[static_cast<std::size_t>(r)].size()); }

 private:
  std::vector<std::vector<int>> seats_;
};

class BracketWriter {
 public:
  BracketWriter(ReportJob& job, bool male)
      : job_(job),
        meet_(job.meet),
        e_(job.event),
        male_(male),
        rounds_(std::min(DualRoundsFor(job.meet, job.event, male), kRunSlots - 1)),
        seats_(job.meet, job.event, male, std::max(rounds_, 0)) {}

  void write() {
    if (rounds_ < 1) return;
    const int runoff = runoffOf(meet_.events[e_], male_);
    tree(1, 0);
    // The consolation brackets: the losers of the semi-finals race for 3rd
    // place; with a runoff to 8th place the losers of the quarter-finals
    // race for 5th and the losers of those races for 7th.
    if (runoff >= 4 && rounds_ >= 2) tree(2, rounds_ - 1);
    if (runoff == 8 && rounds_ >= 3) {
      tree(3, rounds_ - 2);
      tree(4, rounds_ - 1);
    }
    lostLists();
  }

 private:
  // The tree whose root is the seat `position` of the run after the last
  // round; its first competitors race in run leafRun.
  void tree(int position, int leafRun) {
    leafRun_ = leafRun;
    mainTree_ = position == 1;
    node(rounds_, position, "", Branch::Root);
    job_.text.appendLine("");
  }

  void node(int r, int position, const std::string& prefix, Branch branch) {
    const int skier = seats_.at(r, position);
    // An empty first-round seat is a bye: nobody ever races there.
    if (r == 0 && skier < 0) return;
    // The quarters of a bracket of more than four are set apart.
    if (mainTree_ && rounds_ >= 3 && r == rounds_ - 2 && position > 1) {
      job_.text.appendLine(kSectionLine);
    }
    const bool children = r > leafRun_;
    const auto extend = [&](const char* upper, const char* lower) {
      return branch == Branch::Root    ? prefix
             : branch == Branch::Upper ? prefix + upper
                                       : prefix + lower;
    };
    if (children) node(r - 1, 2 * position - 1, extend("    ", "|   "), Branch::Upper);
    job_.text.appendLine(extend("/---", "\\---") + seatLine(r, position, skier));
    if (children) node(r - 1, 2 * position, extend("|   ", "    "), Branch::Lower);
  }

  std::string seatLine(int r, int position, int skier) const {
    if (skier < 0 || r == rounds_) {
      // The seat after the last round holds a final place, not a heat.
      const std::string who = skier >= 0 ? meet_.entrant(skier).name : std::string(kOpenSeat);
      return printf1252("r%d:%s", r + 1, who.c_str());
    }
    const Entrant& entrant = meet_.entrant(skier);
    const RunScore* run = findRunScore(entrant, e_, r);
    const int course = run ? run->course : kCourseNone;
    const bool blue = course == kCourseBlue || (course == kCourseNone && position % 2 == 0);
    std::string line = printf1252("r%d.%d%c:%d %s(%d)", r + 1, (position + 1) / 2, blue ? 'b' : 'r',
                                  entrant.bib, entrant.name.c_str(), entrant.seed[e_]);
    if (run && run->status != RunStatus::Ok) line += statusMark(*run);
    // A first-round bye races nobody.
    const bool bye = r == 0 && seats_.at(0, PartnerPosition(position)) < 0;
    if (!bye) line += "  " + judgesPart(run);
    return line;
  }

  int judges() const { return std::clamp(meet_.events[e_].judgeCount, 1, kMaxJudges); }

  bool scored(const RunScore* run) const {
    if (!run) return false;
    return std::all_of(run->judge.begin(), run->judge.begin() + judges(),
                       [](double v) { return v >= 0; });
  }

  // "_+_+_=__" to fill in, or the judges' values in the same pattern; on the
  // hundred-point scale "__,__,__/____=____".
  std::string judgesPart(const RunScore* run) const {
    const bool hundred = meet_.events[e_].dualHundred;
    const bool blank = job_.request.textOnly || !scored(run);
    std::string part;
    for (int j = 0; j < judges(); ++j) {
      if (j > 0) part += hundred ? "," : "+";
      // Whole marks as whole numbers; a dual aerials judge's mark keeps its
      // decimal.
      part += blank ? (hundred ? "__" : "_") : printf1252("%g", run->judge[j]);
    }
    if (blank) return part + (hundred ? "/____=____" : "=__");
    const int sum = DualsJudgeSum(std::span<const double>(run->judge.data(), judges()));
    if (!hundred) return part + printf1252("=%d", sum);
    return part + printf1252("/%d=%.0f", sum, std::max(run->runPoints, 0.0));
  }

  std::string statusMark(const RunScore& run) const {
    switch (run.status) {
      case RunStatus::Ok: return job_.word(scored(&run) ? ReportsMsg::VocOk : ReportsMsg::VocMia);
      case RunStatus::Dns: return job_.word(ReportsMsg::VocDns);
      case RunStatus::Dnf: return job_.word(ReportsMsg::VocDnf);
      case RunStatus::Dsq: return job_.word(ReportsMsg::VocDsq);
      case RunStatus::NoShow: return job_.word(ReportsMsg::VocNoShow);
    }
    return {};
  }

  // Per round, the skiers whose heat there put them out of the bracket (a
  // loser who races on for a lower place is not lost yet).
  void lostLists() {
    for (int r = 0; r < rounds_; ++r) {
      std::vector<std::string> lost;
      for (int position = 1; position < seats_.highest(r); ++position) {
        const int skier = seats_.at(r, position);
        if (skier < 0) continue;
        const Entrant& entrant = meet_.entrant(skier);
        if (BracketPosition(entrant, e_, r + 1) > 0 || !DualHeatLost(meet_, entrant, e_, r)) {
          continue;
        }
        static const RunScore kNothing;
        const RunScore* run = findRunScore(entrant, e_, r);
        lost.push_back(printf1252("  %d %s", entrant.bib, entrant.name.c_str()) +
                       statusMark(run ? *run : kNothing));
      }
      if (lost.empty()) continue;
      job_.text.appendLine(printf1252(job_.word(ReportsMsg::VocLost).c_str(), r + 1));
      for (const std::string& line : lost) job_.text.appendLine(line);
    }
  }

  ReportJob& job_;
  const Meet& meet_;
  int e_;
  bool male_;
  int rounds_;
  BracketSeats seats_;
  int leafRun_ = 0;
  bool mainTree_ = true;
};

}  // namespace

void writeDualBrackets(ReportJob& job) {
  const SexChoice sex = job.request.sex;
  if (sex != SexChoice::Male) {
    if (sex == SexChoice::Both) job.text.appendLine(job.word(ReportsMsg::VocFemaleBracket));
    BracketWriter(job, false).write();
  }
  if (sex != SexChoice::Female) {
    if (sex == SexChoice::Both) {
      job.text.appendLine("");
      job.text.appendLine("");
      job.text.appendLine(job.word(ReportsMsg::VocMaleBracket));
    }
    BracketWriter(job, true).write();
  }
}

}  // namespace velmora::report_detail
