// The runs of a made-up event: run orders, statuses, and every judge's mark
// in the form the score screens store it (typed formulas included).

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/context.h"
#include "core/cp1252.h"
#include "generator/generator_internal.h"
#include "generator/generator_pools.h"
#include "model/jump_names.h"
#include "model/meet.h"
#include "scoring/judge_entry.h"
#include "scoring/jump_canonical.h"
#include "scoring/jump_dd.h"
#include "scoring/jump_screen.h"
#include "scoring/moguls.h"
#include "scoring/panel.h"

namespace velmora::generator {
namespace {

// Aerial jumps by how hard they are.
constexpr std::array<std::string_view, 6> kUprights = {"T", "TS", "TD", "3", "7o", "3G"};
// The constructor keeps only the codes whose difficulty comes out positive for both sexes, so a
// tier may end up shorter than listed, or empty.
constexpr std::array<std::string_view, 5> kSingles = {"bL", "bP", "bF", "fL", "fF"};
constexpr std::array<std::string_view, 6> kDoubles = {"bLF", "bFF", "bLL", "fFF", "bHH", "bLdF"};
constexpr std::array<std::string_view, 4> kTriples = {"bLFF", "bFFF", "bFdFF", "bdFFF"};
// Mogul jumps.
constexpr std::array<std::string_view, 8> kMogulEasy = {"TS", "DTS", "3", "bG",
                                                        "T",  "S",   "D", "3p"};
constexpr std::array<std::string_view, 11> kMogulHard = {"7o",  "bL", "7",  "bF", "3G", "7G",
                                                         "bLG", "lF", "fF", "lG", "3o"};

// scoreSkier tests one uniform roll against running totals: below 0.025 the run is DNS, below
// 0.045 it is DNF, and otherwise it is scored. Falls and disqualifications are separate draws made
// only on scored runs.
constexpr double kDnsChance = 0.025;
constexpr double kDnfChance = 0.02;
constexpr double kDsqChance = 0.008;
constexpr double kFallChance = 0.07;

using Codes = std::vector<std::string>;

// The codes of a list that read in the event's modes for both sexes, each in
// its canonical spelling as the score screen would store it.
Codes usableCodes(ProgramContext& ctx, std::span<const std::string_view> list,
                  const JumpModes& modes) {
  // These difficulty checks only probe candidate codes, so they run with the silent option set; a
  // code that fails is simply left out.
  DDOptions silent;
  silent.silent = true;
  Codes codes;
  for (std::string_view code : list) {
    // The spelling is made canonical with sex 'M' only, and that same string is then checked for
    // both sexes.
    const std::string canonical = CanonicalJumpCode(utf8ToCp1252(code), modes, 'M');
    const DDResult men = ComputeDD(ctx, canonical, modes, 'M', silent);
    const DDResult women = ComputeDD(ctx, canonical, modes, 'F', silent);
    if (!men.failed() && !women.failed() && men.dd > 0 && women.dd > 0) {
      codes.push_back(canonical);
    }
  }
  return codes;
}

// Keeps every quality away from 0 and 1; for example, a fall that takes 0.3 down to -0.05 comes
// out as 0.02.
double clampQuality(double q) { return std::clamp(q, 0.02, 0.99); }

// A mark out of `maximum` at the given quality, in tenths, never 0.
int tenthsOf(double maximum, double quality) {
  // Worked example: a maximum of 2.0 at quality 0.73 gives top = 20 and floor(20 × 0.73) = 14,
  // that is 1.4. At quality 0.02 the floor is 0, which the clamp lifts to 1 tenth.
  const int top = static_cast<int>(std::lround(maximum * 10));
  return std::clamp(static_cast<int>(std::floor(top * clampQuality(quality))), 1, top);
}

std::string tenthsText(int tenths) {
  // Splits a tenths count into whole and decimal parts, so 14 becomes "1.4" and 7 becomes "0.7".
  // The input is expected to be non-negative, as tenthsOf always returns at least 1.
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// A plain mark, held as the file holds it: whole hundredths.
void storePlain(RunScore& run, int slot, int hundredths) { run.judge[slot] = hundredths / 100.0; }

// A mark typed as a formula, kept as the score screen keeps it.
void storeTyped(ProgramContext& ctx, Event& event, RunScore& run, int slot,
                const std::string& typed) {
  // The text goes through the event's normalizing, then parenthesis reduction, then evaluation,
  // and a negative result is stored as 0. For example, "1.4+3.5+2.1" is kept as typed text with a
  // value of 7.0.
  const std::string normalized = NormalizeEntry(typed, event);
  const std::string reduced = ReduceParentheses(ctx, normalized);
  const double value = std::max(0.0, EvaluateTerms(reduced));
  // An entry with no operator or parenthesis is stored as a plain mark rounded to hundredths, and
  // no typed text is recorded for that slot.
  if (normalized.find_first_of("+-()") == std::string::npos) {
    storePlain(run, slot, static_cast<int>(std::lround(value * 100)));
    return;
  }
  run.typedText[slot] = normalized;
  run.typedTextNormal[slot] = reduced;
  run.judge[slot] = value;
  event.hasTypedScores = true;
  // A "-0" group still contains '-', so a moguls panel that always types a deduction group sets
  // the deduction flag even when every deduction is zero.
  if (event.ruleSet == RuleSet::Moguls && reduced.find('-') != std::string::npos) {
    event.hasDeductions = true;
  }
}

// Scores one event of a made-up meet. It holds references to the meet, the event, its plan, the
// skiers and the shared random stream. The constructor builds the jump tiers once for the event,
// and run() then draws the orders and scores every entered skier.
class EventScorer {
 public:
  EventScorer(ProgramContext& ctx, Meet& meet, int e, const EventPlan& plan,
              const std::vector<Skier>& skiers, SeededRandom& random)
      : ctx_(ctx),
        meet_(meet),
        e_(e),
        event_(meet.events[e]),
        plan_(plan),
        skiers_(skiers),
        random_(random),
        modes_(jumpModesFor(meet, meet.events[e])) {
    // Table-top events get only the upright tier, and other aerial-kind events get four tiers of
    // rising difficulty. Moguls get an easy tier and a hard tier, and every other rule set gets no
    // tiers and so no jumps.
    if (runKind(event_) == RuleSet::Aerials) {
      if (event_.discipline == Discipline::TableTop) {
        tiers_ = {usableCodes(ctx, kUprights, modes_)};
      } else {
        tiers_ = {usableCodes(ctx, kUprights, modes_), usableCodes(ctx, kSingles, modes_),
                  usableCodes(ctx, kDoubles, modes_), usableCodes(ctx, kTriples, modes_)};
      }
    } else if (event_.ruleSet == RuleSet::Moguls) {
      tiers_ = {usableCodes(ctx, kMogulEasy, modes_), usableCodes(ctx, kMogulHard, modes_)};
    }
  }

  // Skiers are indexed by entrant index, so the skiers vector must run parallel to the meet's
  // entrants. All run orders are drawn before any run is scored.
  void run() {
    std::vector<int> entered;
    for (int i = 0; i < meet_.entrantCount(); ++i) {
      if (meet_.entrant(i).entered[e_]) entered.push_back(i);
    }
    for (int r = 0; r < plan_.runs; ++r) drawRunOrder(entered, r);
    for (int i : entered) scoreSkier(meet_.entrant(i), skiers_[static_cast<std::size_t>(i)]);
  }

 private:
  // Women start first. A final starts with the last qualifier and ends with
  // the winner; other runs are drawn.
  void drawRunOrder(std::vector<int> order, int r) {
    // The order vector is taken by value, so each run sorts or shuffles a fresh copy of the
    // entrant-order list. A final sorts by qualifier score in ascending order, so the lowest
    // qualifier starts and the best finishes last.
    const int q = plan_.qualifier;
    if (q >= 0) {
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return meet_.entrant(a).eventScore[q] < meet_.entrant(b).eventScore[q];
      });
    } else {
      random_.shuffle(order);
    }
    std::stable_partition(order.begin(), order.end(),
                          [&](int i) { return meet_.entrant(i).sex == 'F'; });
    int position = 0;
    // Positions count from 1 across both sexes; with 3 women and 4 men, the women get 1 to 3 and
    // the men get 4 to 7.
    for (int i : order) runScore(ctx_, meet_.entrant(i), e_, r).runOrder = ++position;
  }

  void scoreSkier(Entrant& entrant, const Skier& skier) {
    // The jumps are drawn once per skier. Run r uses jumps[r % size], so the runs use different
    // jumps until the tier runs out of codes, and then the jumps repeat.
    const Codes jumps = aerialJumps(skier);
    for (int r = 0; r < plan_.runs; ++r) {
      RunScore& run = runScore(ctx_, entrant, e_, r);
      // Every run is marked scored, including DNS and DNF runs.
      markScored(meet_, entrant, e_, r);
      const double roll = random_.unit();
      if (roll < kDnsChance) {
        run.status = RunStatus::Dns;
      } else if (roll < kDnsChance + kDnfChance) {
        run.status = RunStatus::Dnf;
      } else {
        // The skier's ability is spread by ±0.1 and a fall takes 0.35 off; for example, an ability
        // of 0.7 with +0.04 and a fall gives 0.39.
        double quality = skier.ability + (random_.unit() - 0.5) * 0.2;
        if (random_.chance(kFallChance)) quality -= 0.35;
        scoreRun(entrant, run, clampQuality(quality),
                 jumps.empty() ? std::string() : jumps[static_cast<std::size_t>(r) % jumps.size()]);
        // A disqualification overrides the status after the marks are stored, so a disqualified
        // run keeps its marks.
        if (random_.chance(kDsqChance)) {
          run.status = RunStatus::Dsq;
          entrant.disqualified[e_] = true;
          entrant.dsqReason[e_] = utf8ToCp1252(random_.pick(disqualificationReasons()));
        }
      }
      // A run with a status keeps no missing judge.
      if (run.status != RunStatus::Ok) {
        // Negative judge values, which are read as missing, are raised to 0 on any run that
        // carries a status.
        for (double& judge : run.judge) judge = std::max(judge, 0.0);
      }
    }
  }

  // A judge sees the run a little better or worse than the others.
  double judgeQuality(double quality) {
    // Each judge's view differs from the run's quality by at most ±0.04 before clamping.
    return clampQuality(quality + (random_.unit() - 0.5) * 0.08);
  }

  // Different jumps for the runs, from the skier's level.
  Codes aerialJumps(const Skier& skier) {
    if (runKind(event_) != RuleSet::Aerials || tiers_.empty()) return {};
    const int top = static_cast<int>(tiers_.size()) - 1;
    // The tier is floor(ability × 4.6) − 1, kept between 0 and the top tier. Ability 0.5 gives 1,
    // the singles tier, and ability 0.95 gives 3, the triples tier. Empty tiers are skipped
    // downward, and if tier 0 is empty too the list is empty and the runs get no jump code.
    int tier = std::min(top, static_cast<int>(skier.ability * 4.6) - 1);
    tier = std::max(tier, 0);
    while (tier > 0 && tiers_[static_cast<std::size_t>(tier)].empty()) --tier;
    Codes codes = tiers_[static_cast<std::size_t>(tier)];
    random_.shuffle(codes);
    return codes;
  }

  void scoreRun(Entrant& entrant, RunScore& run, double quality, const std::string& jump) {
    // The primary and secondary judge counts come from the panel size and whether the panel is
    // split.
    const PanelCounts panel = panelCounts(event_.judgeCount, event_.splitJudges);
    switch (event_.ruleSet) {
      case RuleSet::Moguls: scoreMoguls(entrant, run, quality, panel); break;
      case RuleSet::Aerials:
        if (!jump.empty()) {
          run.jumpCode = jump;
          run.setJumpIndex(JumpNameIndex(meet_, jump));
        }
        for (int j = 0; j < event_.judgeCount; ++j) {
          const double q = judgeQuality(quality);
          // Each judge types air, form and landing as one formula with maxima of 2, 5 and 3, for
          // at most 10. The form and landing parts are each spread again from that judge's
          // quality.
          if (!event_.splitJudges) {
            // Air, form and landing, as the judges call them.
            const std::string typed = tenthsText(tenthsOf(2.0, q)) + "+" +
                                      tenthsText(tenthsOf(5.0, judgeQuality(q))) + "+" +
                                      tenthsText(tenthsOf(3.0, judgeQuality(q)));
            storeTyped(ctx_, event_, run, j, typed);
          } else {
            // On a split panel the first primary judges mark out of 7 and the rest mark out of 3.
            // The tenths are scaled to hundredths for storage.
            storePlain(run, j, 10 * tenthsOf(j < panel.primary ? 7.0 : 3.0, q));
          }
        }
        break;
      case RuleSet::AcroSki:
        for (int j = 0; j < event_.judgeCount; ++j) {
          const double q = judgeQuality(quality);
          // The primary judges mark out of 5, and the others mark out of 20 at a quality squeezed
          // into 0.4 to 0.95, which keeps those marks from falling far toward zero.
          storePlain(run, j,
                     10 * (j < panel.primary ? tenthsOf(5.0, q) : tenthsOf(20.0, 0.4 + 0.55 * q)));
        }
        break;
      case RuleSet::Halfpipe:
        for (int j = 0; j < event_.judgeCount; ++j) {
          const double q = judgeQuality(quality);
          if (event_.splitJudges) {
            storePlain(run, j, 10 * tenthsOf(10.0, q));
          } else {
            // An unsplit halfpipe panel gives whole points from 5 to 99, stored as hundredths.
            storePlain(run, j, 100 * std::clamp(static_cast<int>(100 * q), 5, 99));
          }
        }
        break;
      case RuleSet::Features:
        for (int j = 0; j < event_.judgeCount; ++j) {
          const double q = judgeQuality(quality);
          int sum = 0;
          for (int f = 0; f < event_.featureCount; ++f) {
            // Each feature mark lies between 5 and 99, and the judge's value is their sum; for
            // example, 60 + 72 + 55 gives 187.
            const int mark = std::clamp(static_cast<int>(100 * judgeQuality(q)), 5, 99);
            run.features[j][f] = static_cast<std::uint8_t>(mark);
            sum += mark;
          }
          // Features events keep whole points.
          storePlain(run, j, 100 * sum);
        }
        break;
      // Duals share the Big Air marking: one mark out of 10 per judge.
      case RuleSet::Duals:  // no plan holds a duals event
      case RuleSet::BigAir:
        for (int j = 0; j < event_.judgeCount; ++j) {
          storePlain(run, j, 10 * tenthsOf(10.0, judgeQuality(quality)));
        }
        break;
    }
  }

  void scoreMoguls(Entrant& entrant, RunScore& run, double quality, const PanelCounts& panel) {
    // Turn judges: a turn mark, less the deductions called with it. Panels of
    // six or more always type one deduction group, 0 included.
    const bool deductionAlways = event_.judgeCount > 5;
    for (int j = 0; j < panel.primary; ++j) {
      const double q = judgeQuality(quality);
      // The turn mark is out of 20 at quality 0.3 + 0.65q, followed by one to three deductions of
      // .1 to .5 each; for example, "14.2-.3-.1".
      std::string typed = tenthsText(tenthsOf(20.0, 0.3 + 0.65 * q));
      const int deductions =
          random_.chance(deductionAlways ? 0.6 : 0.45) ? random_.between(1, 3) : 0;
      for (int d = 0; d < deductions; ++d) typed += "-." + std::to_string(random_.between(1, 5));
      // The "-0" keeps the entry a formula, so storeTyped records it as typed text and not as a
      // plain mark.
      if (deductions == 0 && deductionAlways) typed += "-0";
      storeTyped(ctx_, event_, run, j, typed);
    }

    // Air judges: each marks both jumps of the codes named for the run.
    const std::string codes = mogulJumps(entrant.sex, quality);
    // In a Rocky meet only the first jump is recorded, and the second difficulty and mark stay 0.
    const std::array<int, 2> dds = MogulJumpDDs(ctx_, meet_, e_, entrant.sex, codes);
    const bool oneJump = meet_.meetType == MeetType::Rocky;
    // Each call draws fresh marks, so the two air judges' records differ. A mark is 30 + 65q
    // clamped to 1 to 100.
    auto record = [&]() {
      const int mark1 = std::clamp(static_cast<int>(30 + 65 * judgeQuality(quality)), 1, 100);
      const int mark2 = std::clamp(static_cast<int>(30 + 65 * judgeQuality(quality)), 1, 100);
      return oneJump ? std::array<int, 4>{dds[0], mark1, 0, 0}
                     : std::array<int, 4>{dds[0], mark1, dds[1], mark2};
    };
    // Only the air judges that the panel actually has get a record.
    if (panel.secondary >= 1) run.airStats1 = record();
    if (panel.secondary >= 2) run.airStats2 = record();
    run.jumpCode = codes;

    // The time against the pace of the skier's sex.
    const double pace = mogulPace(event_, entrant.sex);
    // Quality 1 gives a factor near 0.87 and quality 0.02 gives about 1.36, with ±0.02 of jitter.
    // The time is cut down, not rounded, to hundredths.
    const double factor = 0.87 + 0.5 * (1 - quality) + (random_.unit() - 0.5) * 0.04;
    run.setRunTime(static_cast<int>(std::floor(pace * factor * 100)) / 100.0);
  }

  std::string mogulJumps(char sex, double quality) {
    // Without an easy tier that holds codes, no jumps are named and the run gets an empty code.
    if (tiers_.size() < 2 || tiers_[0].empty()) return {};
    const Codes& easy = tiers_[0];
    const Codes& hard = tiers_[1].empty() ? easy : tiers_[1];
    // The first jump is hard when quality is above 0.6. The second is hard with a chance equal to
    // the quality, and it is redrawn up to 8 times to differ from the first, so a repeated jump
    // can still slip through.
    const std::string first =
        random_.pick(std::span<const std::string>(quality > 0.6 ? hard : easy));
    if (meet_.meetType == MeetType::Rocky) return first;
    std::string second = first;
    for (int tries = 0; second == first && tries < 8; ++tries) {
      second = random_.pick(std::span<const std::string>(random_.chance(quality) ? hard : easy));
    }
    // The two codes are joined with '/' and made canonical for the skier's own sex.
    return CanonicalJumpCode(first + "/" + second, modes_, sex);
  }

  ProgramContext& ctx_;
  Meet& meet_;
  const int e_;
  Event& event_;
  const EventPlan& plan_;
  const std::vector<Skier>& skiers_;
  SeededRandom& random_;
  const JumpModes modes_;
  std::vector<Codes> tiers_;
};

}  // namespace

// The scorer exists only for this one call, and the random stream it draws from is the caller's,
// shared across events.
void scoreEvent(ProgramContext& ctx, Meet& meet, int e, const EventPlan& plan,
                const std::vector<Skier>& skiers, SeededRandom& random) {
  EventScorer(ctx, meet, e, plan, skiers, random).run();
}

}  // namespace velmora::generator
