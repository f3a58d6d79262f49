/*
 * Writes the results XML of one event and one sex for the associations. ResultsWriter is made for
 * one document: write() puts out the race header with the technical delegate, the jury, then the
 * race information, which recomputes and sorts the event and fills the order the two competitor
 * passes follow, classified entrants first and the rest after. Most values pass through the shared
 * ValueChecks, told which official or competitor they belong to, and are written whatever the
 * checks find. The free functions give the discipline code, the full year, the nation rule and the
 * count of entrants the results would hold.
 */
#include "interchange/results_document.h"

#include <array>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "core/version.h"
#include "interchange/interchange_messages.h"
#include "interchange/value_checks.h"
#include "interchange/xml_document.h"
#include "interchange/xml_text.h"
#include "model/event_kinds.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "model/names.h"
#include "model/run_status.h"
#include "scoring/ranking.h"
#include "scoring/run_score.h"

namespace velmora {
namespace {

// By discipline, in the order of their letters.
constexpr std::array<std::string_view, kDisciplineCount> kDisciplineCodes = {
    "AE", "TT", "KO", "MO", "DM", "HP", "SS", "BA", "OT", "XX"};

// By meet code, in the order of the meet-code table.
constexpr std::array<std::string_view, kMeetCodeCount> kCategories = {
    "DIV", "JRQ", "JRQ", "EQS", "ROC", "NC", "NC", "NC",  "NC",
    "AUS", "NC",  "FIS", "CFS", "NAC", "WC", "WC", "REV", "SKB"};

// By official slot; slot 9, the technical delegate, is written in the race
// header instead.
constexpr std::array<std::string_view, kJudgeNameSlots> kJuryRoles = {
    "Judge",     "Judge",       "Judge",      "Judge",     "Judge",
    "Judge",     "Judge",       "HeadJudge",  "ChiefComp", "Delegate",
    "ChiefCalc", "ChiefCourse", "ChiefStart", "ChiefTime", "CompetitionSec"};
// Slot numbers in the event's official names, matching the roles in kJuryRoles.
constexpr int kTechnicalDelegate = 9;
constexpr int kChiefStart = 12;
constexpr int kChiefTime = 13;
constexpr int kFirstOfficialAfterJudges = 7;

// The statuses of competitors who are not ranked, by the status number.
constexpr std::array<std::string_view, 5> kNotRankedStatus = {"QLF", "DNS", "DNF", "DSQ", "DNS"};
// Status number 3 is the disqualified one, which also writes the rule broken.
constexpr int kStatusDsq = 3;

// Written for a missing FIS code or national number.
constexpr std::string_view kNoNumber = "9999999";

bool tookPart(double result) {
  // A result that carries no status counts as taking part.
  const std::optional<RunStatus> status = statusCarriedBy(result);
  return status != RunStatus::Dns && status != RunStatus::NoShow;
}

bool registeredIn(const Entrant& entrant, int e) {
  // Negative indexes, such as an event without a qualifier, count as not registered.
  return e >= 0 && e < kMaxEvents && entrant.entered[static_cast<std::size_t>(e)];
}

std::string number(int value) { return std::to_string(value); }

// The national number as the association's system takes it: a missing,
// pending or foreign number is 9999999, a six-digit one gets its lost
// leading zero back.
std::string nationalNumber(const std::string& id) {
  // "123456" gives "0123456"; a seven-character number that starts with a letter gives 9999999.
  if (id.empty() || id == "?" || id == kNoNumber || (id.size() == 7 && !isAsciiDigit(id[0]))) {
    return std::string(kNoNumber);
  }
  if (id.size() == 6) return "0" + id;
  return id;
}

std::string_view duelLevel(int place) {
  // Places 1 and 2 reached the final; place 5 gives "semi-final", place 200 "QLF".
  if (place <= 2) return "Final";
  if (place <= 4) return "3/4 final";
  if (place <= 6) return "semi-final";
  if (place <= 8) return "top 8";
  if (place <= 16) return "top 16";
  if (place <= 32) return "top 32";
  if (place <= 64) return "top 64";
  if (place <= 128) return "top 128";
  return "QLF";
}

// One writer makes one document; its XmlDocument and order are not reset for a second.
class ResultsWriter {
 public:
  // event_ refers into the meet's events, and q_ is the index of the qualifier, negative when
  // there is none.
  ResultsWriter(ProgramContext& ctx, Meet& meet, int e, char sex, bool fisOnly, ValueChecks& checks)
      : ctx_(ctx),
        meet_(meet),
        event_(meet.events[static_cast<std::size_t>(e)]),
        e_(e),
        q_(QualifierOf(meet, e)),
        sex_(sex),
        fisOnly_(fisOnly),
        dual_(event_.ruleSet == RuleSet::Duals),
        checks_(checks) {}

  // The order matters: writeRaceInfo ranks the event and fills order_, which the two passes then
  // follow.
  std::string write() {
    checks_.contextItem.clear();
    writeRaceHeader();
    doc_.open("FS_race");
    writeJury();
    const int runs = writeRaceInfo();
    // Each entrant is written in exactly one pass, the one that matches whether it is ranked.
    for (const bool classified : {true, false}) {
      const char* group = classified ? "FS_classified" : "FS_notclassified";
      doc_.open(group);
      for (const int index : order_) writeCompetitor(meet_.entrant(index), classified, runs);
      doc_.close(group);
    }
    doc_.close("FS_race");
    doc_.close("Fisresults");
    return doc_.text();
  }

 private:
  // A value that goes through the checks.
  void checked(std::string_view tag, const std::string& value, std::string_view pattern = {},
               std::optional<Message> what = std::nullopt) {
    // The value is written even when the check finds fault with it.
    checks_.check(tag, value, pattern, what);
    doc_.value(tag, value);
  }
  // A value written as it stands, whatever the checks say.
  void unchecked(std::string_view tag, const std::string& value) { doc_.value(tag, value); }

  const std::string& codex() const {
    return sex_ == kFemale ? event_.codexFemale : event_.codexMale;
  }
  const std::string& eventId() const {
    return sex_ == kFemale ? event_.eventIdFemale : event_.eventIdMale;
  }

  void writeRaceHeader() {
    doc_.declaration();
    doc_.open("Fisresults");
    doc_.open("Raceheader", {{"Sector", "FS"}, {"Sex", sex_ == kFemale ? "L" : "M"}});
    // The season is never checked, and the codex only for a FIS meet; from there on every check
    // applies.
    checks_.checking = false;
    unchecked("Season", number(kReleaseYear));
    checks_.checking = meet_.meetType == MeetType::Fis;
    checked("Codex", codex(), "9999", InterchangeMsg::WhatCodex);
    checks_.checking = true;
    // Canadian results carry no event identifier.
    if (!canadianResults(meet_)) {
      checked("NAT_code", eventId(), "A9999", InterchangeMsg::WhatEventId);
    }
    checked("Nation", canadianResults(meet_) ? "CAN" : "USA");
    checked("Discipline", std::string(disciplineCode(event_.discipline)));
    // A meet code outside the table falls back to the first category.
    checked("Category",
            std::string(kCategories[static_cast<std::size_t>(
                meet_.meetCode >= 0 && meet_.meetCode < kMeetCodeCount ? meet_.meetCode : 0)]));
    doc_.open("Racedate");
    // Dates are kept month, day, year, with the year in two digits for fullEventYear to widen.
    checked("Day", number(event_.dates[1]));
    checked("Month", number(event_.dates[0]));
    checked("Year", number(fullEventYear(event_.dates[2])));
    doc_.close("Racedate");
    checked("Eventname", meet_.title);
    checked("Place", meet_.location);
    writeTechnicalDelegate();
    doc_.close("Raceheader");
  }

  void writeTechnicalDelegate() {
    const std::string& entry = event_.judgeNames[kTechnicalDelegate];
    if (entry.empty()) return;
    const OfficialEntry official = splitOfficialEntry(entry);
    checks_.contextItem = ctx_.text(InterchangeMsg::ItemTd);
    doc_.open("TD", {{"Function", "Delegate"}});
    // A delegate without a number is written as 999.
    unchecked("Tdnumb", event_.tdNumber.empty() ? "999" : event_.tdNumber);
    unchecked("Tdnation", event_.tdNation);
    checked("Tdlastname", official.surname);
    checked("Tdfirstname", official.given);
    unchecked("NAT_tdnum", official.number);
    doc_.close("TD");
  }

  void writeJury() {
    for (int slot = 0; slot < kJudgeNameSlots; ++slot) {
      if (slot == kTechnicalDelegate) continue;
      // Judge slots beyond the event's judge count are left out, even when names remain in them.
      if (slot < kFirstOfficialAfterJudges && slot >= event_.judgeCount) continue;
      // The chiefs of start and timing are written only for Moguls.
      if ((slot == kChiefStart || slot == kChiefTime) && event_.ruleSet != RuleSet::Moguls)
        continue;
      const std::string& entry = event_.judgeNames[static_cast<std::size_t>(slot)];
      if (entry.empty()) continue;
      const OfficialEntry official = splitOfficialEntry(entry);
      const std::string role(kJuryRoles[static_cast<std::size_t>(slot)]);
      checks_.contextItem = formatRuntime(ctx_.text(InterchangeMsg::ItemIn), role.c_str());
      doc_.open("Jury", {{"Function", role}});
      checked("Jurylastname", official.surname);
      checked("Juryfirstname", official.given);
      // A missing nation is written as "UNK".
      unchecked("Jurynation", official.nation.empty() ? "UNK" : upper1252(official.nation));
      unchecked("NAT_num", official.number);
      doc_.close("Jury");
    }
  }

  // Writes the race information and ranks the event; returns the number of
  // runs the document reports.
  int writeRaceInfo() {
    doc_.open("FS_raceinfo");
    checked("Dataprocessingby",
            formatPrintf("%s %04u.%02u", kProgramName, static_cast<unsigned>(kReleaseYear),
                         static_cast<unsigned>(kReleaseNumber)));
    int runs = runsAllowed(meet_, e_);
    // Runs never exceed the last scored run plus one nor drop below one: two runs allowed with
    // only the first scored report one run.
    if (runs > event_.lastRunScored + 1) runs = event_.lastRunScored + 1;
    if (runs < 1) runs = 1;
    checked("NumberRuns", number(runs));
    checked("NumberJudges", number(event_.judgeCount));

    // The event is recomputed for the export before sorting, so places and results match what is
    // written.
    RecomputeEvent(ctx_, meet_, e_, ResultsFor::ResultsExport);
    SortRequest request;
    request.event = e_;
    request.run = meet_.selection.run;
    request.primary = SortKey::Sex;
    request.secondary = SortKey::EventResult;
    request.assignPlaces = true;
    request.fisOnly = fisOnly_;
    request.resultsFor = ResultsFor::ResultsExport;
    order_ = SortEntrants(ctx_, meet_, request);

    // The finalists are every entrant of this sex registered in the event, whether or not FIS-only
    // is asked.
    if (dual_ && q_ >= 0) {
      int finalists = 0;
      for (const auto& entrant : meet_.entrants) {
        if (entrant->sex == sex_ && registeredIn(*entrant, e_)) ++finalists;
      }
      checked("FinalsCount", number(finalists));
    }
    doc_.close("FS_raceinfo");
    return runs;
  }

  // The entrant's result as the document reports it.
  double reportedResult(const Entrant& entrant) const {
    const auto slot = static_cast<std::size_t>(e_);
    // Phases rank on the place value kept as the best-run value; a dual
    // result is the event result itself.
    const bool phases = RunInPhases(event_);
    double result = phases ? entrant.bestRunValue[slot] : entrant.eventScore[slot];
    // A DNF result becomes 0, so the entrant stays among the ranked.
    if (statusCarriedBy(result) == RunStatus::Dnf) result = 0;
    // A no-show overrides any result with the DNS status.
    if (entrant.noShow[slot]) result = statusScore(RunStatus::Dns);
    // For example -0.9544 becomes 0.0456 and then 456, the qualifier result.
    if (q_ >= 0 && !phases) {
      // A carried qualifier result (-1 or 0, plus the qualifier result /
      // 10000) becomes that result again.
      if (!dual_ && result > -1 && result < 0) result += 1;
      // Only a carried result: a status below it (a disqualified finalist)
      // must keep its status.
      if (result >= 0 && result < 1) result *= 10000;
    }
    return result;
  }

  void writeCompetitor(const Entrant& entrant, bool classifiedPass, int runs) {
    const auto slot = static_cast<std::size_t>(e_);
    // Entrants of the other sex, without a FIS code when only FIS entrants are asked, or in
    // neither this event nor its qualifier are left out.
    if (entrant.sex != sex_) return;
    if (fisOnly_ && entrant.fisCode.empty()) return;
    if (!registeredIn(entrant, e_) && !registeredIn(entrant, q_)) return;

    const double result = reportedResult(entrant);
    // A phased event also ranks an entrant whose event score is DNS, since the place value is what
    // counts there.
    const bool ranked = result >= 0 || (RunInPhases(event_) &&
                                        entrant.eventScore[slot] == statusScore(RunStatus::Dns));
    if (ranked != classifiedPass) return;

    int status = 0;
    if (ranked) {
      doc_.open("FS_ranked", {{"Status", "QLF"}});
    } else {
      // The small offset keeps rounding from lowering the status: -2.9999999 gives 3, DSQ; -1
      // gives 1, DNS; anything from -4 down gives 4.
      const double n = 0.0001 - result;
      status = n >= 4 ? 4 : static_cast<int>(n);
      doc_.open("FS_notranked", {{"Status", kNotRankedStatus[static_cast<std::size_t>(status)]}});
      if (status == kStatusDsq) {
        checked("Reason", entrant.dsqReason[slot], {}, InterchangeMsg::WhatDsqRule);
      }
    }
    checked("Rank", number(entrant.eventRank[slot]));
    checked("Bib", number(entrant.bib));
    writeCompetitorDetails(entrant);
    if (ranked) writeResult(entrant, result, runs);
    doc_.close(ranked ? "FS_ranked" : "FS_notranked");
  }

  void writeCompetitorDetails(const Entrant& entrant) {
    doc_.open("Competitor");
    // A missing FIS code is written as 9999999.
    unchecked("Fiscode", entrant.fisCode.empty() ? std::string(kNoNumber) : entrant.fisCode);
    const auto comma = entrant.name.find(',');
    const std::string surname = entrant.name.substr(0, comma);
    // "Doe,Jane" gives "Doe" and "Jane"; a name without a comma is all surname, with an empty
    // given name.
    const std::string given = comma == std::string::npos ? "" : entrant.name.substr(comma + 1);
    checks_.contextItem =
        formatRuntime(ctx_.text(InterchangeMsg::ItemIn), (surname + "," + given).c_str());
    checked("Lastname", surname);
    checked("Firstname", given);
    // The sex written follows the first letter of the group, not the entrant's sex field.
    checked("Sex", !entrant.group.empty() && entrant.group[0] == 'F' ? "L" : "M");
    unchecked("Nation", entrant.nation);
    checked("Yearofbirth", number(entrant.birthYear));
    checked("NAT_code", nationalNumber(entrant.nationalId), kNoNumber,
            InterchangeMsg::WhatSkierUssaNumber);
    doc_.close("Competitor");
  }

  void writeResult(const Entrant& entrant, double result, int runs) {
    const auto slot = static_cast<std::size_t>(e_);
    doc_.open("FS_result");
    checked("Pointsdescend", resultText(result));
    // A dual event shows the runs up to the entrant's last run; other events the runs the race
    // information reported.
    const int shown = dual_ ? entrant.lastRun[slot] + 1 : runs;
    entrant.runs.forEachRun(e_, shown, [&](int r, const RunScore* run) {
      // Missing runs, and scored runs without positive points, are left out; their tags are
      // numbered from 1.
      if (run == nullptr || (run->status == RunStatus::Ok && !(run->runPoints > 0))) return;
      checked(formatPrintf("Run_%d", r + 1), resultText(run->runPoints));
    });
    if (dual_) {
      // Only duals have a level, taken from the place; other events write it empty.
      checked("Level", std::string(duelLevel(entrant.eventRank[slot])));
    } else {
      unchecked("Level", "");
    }
    doc_.close("FS_result");
  }

  ProgramContext& ctx_;
  Meet& meet_;
  const Event& event_;
  int e_;
  int q_;
  char sex_;
  bool fisOnly_;
  bool dual_;
  ValueChecks& checks_;
  XmlDocument doc_;
  std::vector<int> order_;
};

}  // namespace

std::string_view disciplineCode(Discipline discipline) {
  // The enum's value indexes the table, so the table must follow the order of the disciplines.
  return kDisciplineCodes[static_cast<std::size_t>(discipline)];
}

int fullEventYear(int year) {
  // 95 gives 1995 and 7 gives 2007; 10 to 89 and four-digit years are left as they are.
  if (year >= 90 && year <= 99) return 1900 + year;
  if (year >= 0 && year <= 9) return 2000 + year;
  return year;
}

bool canadianResults(const Meet& meet) {
  // Either a Canadian meet type or the Canadian meet code makes the results Canadian.
  return meet.meetType == MeetType::Canada || meet.meetCode == kCodeCFS;
}

bool countedInResults(const Meet& meet, const Entrant& entrant, int e, char sex) {
  if (entrant.sex != sex) return false;
  const auto took = [&](int event) {
    return registeredIn(entrant, event) &&
           tookPart(entrant.eventScore[static_cast<std::size_t>(event)]);
  };
  // An entrant counts when registered and present in the event or its qualifier; a DNS or no-show
  // in both leaves it out.
  return took(e) || took(QualifierOf(meet, e));
}

int resultCount(const Meet& meet, int e, char sex) {
  int count = 0;
  for (const auto& entrant : meet.entrants) {
    if (countedInResults(meet, *entrant, e, sex)) ++count;
  }
  return count;
}

std::string writeResultsDocument(ProgramContext& ctx, Meet& meet, int e, char sex, bool fisOnly,
                                 ValueChecks& checks) {
  // A new writer for every document, so nothing carries over between events or sexes.
  return ResultsWriter(ctx, meet, e, sex, fisOnly, checks).write();
}

}  // namespace velmora
