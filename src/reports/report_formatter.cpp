/*
 * Turns a report request for a meet into report text. formatReport looks up the event by code and
 * runs checksPass, which may show messages and stop. It then brings dual rounds up to date and
 * writes either one report or, for detailed results of a final run in phases, a chain of
 * run-result passes joined into one text. writeReport fixes the run layout and any combined
 * totals, computes the print order before writing anything, then writes the opening lines, heading
 * block, column headings and rows (or dual brackets) and the trailer. A ReportJob carries the
 * meet, the effective request, the event index (-1 when there is no single event) and the text
 * being built.
 */
#include "reports/report_formatter.h"

#include <algorithm>
#include <utility>

#include "core/clock.h"
#include "core/text_format.h"
#include "model/event_kinds.h"
#include "model/meet.h"
#include "reports/heading_block.h"
#include "reports/report_dates.h"
#include "reports/report_job.h"
#include "scoring/combined.h"
#include "scoring/panel.h"
#include "scoring/ranking.h"
#include "structure/bracket.h"
#include "structure/draw_request.h"

namespace velmora {
namespace {

using report_detail::printf1252;
using report_detail::ReportJob;

// Printed at the start of the closing line as a four-digit and a two-digit number.
constexpr int kVersionYear = 2021;
constexpr int kVersionRelease = 2;
// Caps both how many qualifiers writePhasePasses follows and how many runs it gathers in all, so a
// qualifier chain that leads back into itself still ends.
constexpr int kMaxPasses = 20;
// A closing line is written out only once it has passed this width, so each full line is a little
// longer than it and no piece is ever split.
constexpr std::size_t kClosingLineWidth = 100;
// Jump legend items wrap before a line would grow past this width.
constexpr std::size_t kLegendWidth = 65;

// Formats that total several events: no single event is looked up for them, even when one event is
// chosen.
bool combinedFormat(ReportFormat f) {
  return f == ReportFormat::MultiCombined || f == ReportFormat::FreestylePoints;
}

// Formats that need one event's runs; checksPass refuses them when several events or a combined
// format are asked for.
bool oneEventFormat(ReportFormat f) {
  return f == ReportFormat::ScoringSheets || f == ReportFormat::RunResults ||
         f == ReportFormat::EventDetailed || f == ReportFormat::EventSummary ||
         f == ReportFormat::MultiFinals;
}

// Event result formats; the pace check and the trailer lines also key on this set.
bool eventResultsFormat(ReportFormat f) {
  return f == ReportFormat::EventDetailed || f == ReportFormat::EventSummary ||
         f == ReportFormat::MultiFinals;
}

bool moguls(const Event& event) { return event.ruleSet == RuleSet::Moguls; }

// Only decides whether the trailer prints the pace times.
bool paceSet(const Event& event) { return event.paceTimeMale != 5 || event.paceTimeFemale != 5; }

// --- checks -----------------------------------------------------------------

bool paceCheckApplies(const Meet& meet, int e, const ReportRequest& request) {
  // Rocky meets never need pace times, and combined formats are checked per counting event in
  // checksPass. Run results need them when ordered by score or printed as final rather than draft;
  // other one-event formats only for event results. The e < 0 test guards the events lookup.
  if (meet.meetType == MeetType::Rocky) return false;
  if (combinedFormat(request.format)) return false;  // checked per counting event
  if (e < 0 || !moguls(meet.events[e])) return false;
  if (request.format == ReportFormat::RunResults) {
    return request.order == ReportOrder::Scores || !request.draft;
  }
  return eventResultsFormat(request.format);
}

bool paceMissing(const Event& event) {
  // A pace time below 10 for either sex counts as missing, so the value 5 that paceSet treats as
  // unset also fails here.
  return event.paceTimeMale < 10 || event.paceTimeFemale < 10;
}

// The checks made before anything is written; false after saying why.
bool checksPass(ProgramContext& ctx, const Meet& meet, const ReportRequest& request, int e,
                Language language) {
  // Shows a message in the report language with an OK button. The icon defaults to a warning.
  const auto say = [&](ReportsMsg id, Icon icon = Icon::Warning) {
    ctx.say(messageText(id, language), Buttons::Ok, icon);
  };
  // Information only: the checks go on.
  if (request.fisOnly) say(ReportsMsg::CheckFisOnly, Icon::Information);
  // Several events, or a combined format, rule out the one-event formats and any order tied to one
  // event's runs. Score orders are allowed only for MultiCombined. For example, Everyone with
  // EventSummary fails on format, Everyone with Entrants by Scores fails on order, and
  // MultiCombined by GroupScores passes.
  if (request.eventChoice != EventChoice::OneEvent || combinedFormat(request.format)) {
    if (oneEventFormat(request.format)) {
      say(ReportsMsg::CheckIllegalFormat);
      return false;
    }
    const ReportOrder o = request.order;
    const bool resultOrder = o == ReportOrder::Scores || o == ReportOrder::GroupScores;
    if (o == ReportOrder::Runorder || o == ReportOrder::Seed ||
        (resultOrder && request.format != ReportFormat::MultiCombined)) {
      say(ReportsMsg::CheckIllegalOrder);
      return false;
    }
  }
  // Comes after the format checks but before any lookup in meet.events.
  if (meet.eventCount <= 0) {
    ctx.say(ReportsMsg::NoEvents, Buttons::Ok, Icon::Warning);
    return false;
  }
  // A code that matched no event; the message quotes the requested code.
  if (request.eventChoice == EventChoice::OneEvent && !combinedFormat(request.format) && e < 0) {
    ctx.say(formatRuntime(messageText(ReportsMsg::RequestNoSuchEvent, language),
                          request.eventCode.c_str()),
            Buttons::Ok, Icon::Warning);
    return false;
  }
  // The heading block and opening lines print both of these.
  if (meet.title.empty() || meet.location.empty()) {
    say(ReportsMsg::CheckTitleLocation);
    return false;
  }
  // The one-event check first, then for combined formats every moguls event counted in the
  // combined, except in Rocky meets.
  bool paceOk = !(paceCheckApplies(meet, e, request) && paceMissing(meet.events[e]));
  if (combinedFormat(request.format) && meet.meetType != MeetType::Rocky) {
    for (int c = 0; c < meet.eventCount; ++c) {
      const Event& event = meet.events[c];
      if (event.inCombined && moguls(event) && paceMissing(event)) paceOk = false;
    }
  }
  if (!paceOk) {
    say(ReportsMsg::CheckPacesetter);
    return false;
  }
  // The notes below never stop the report. The finals note and the multiple-runs note are shown
  // once per program context through the ctx.hints flags, while the no-deductions note is shown
  // every time.
  if (e >= 0 && !combinedFormat(request.format)) {
    const Event& event = meet.events[e];
    const bool finals = event.elimMode == ElimMode::LastRunWins;
    if (request.format == ReportFormat::EventDetailed && finals &&
        (event.ruleSet == RuleSet::Aerials || moguls(event)) && !ctx.hints.finalsReportNote) {
      ctx.hints.finalsReportNote = true;
      say(ReportsMsg::CheckFinalsNote, Icon::Information);
    }
    if (request.format == ReportFormat::RunResults && moguls(event) && finals &&
        runsAllowed(meet, e) > 2 && !ctx.hints.multipleRunsNote) {
      ctx.hints.multipleRunsNote = true;
      say(ReportsMsg::CheckMultipleRunsNote, Icon::Information);
    }
    // A moguls panel with more than three primary judges is expected to use deductions.
    if (moguls(event) && panelCounts(event.judgeCount, event.splitJudges).primary > 3 &&
        !event.hasDeductions) {
      say(ReportsMsg::CheckNoDeductions, Icon::Information);
    }
  }
  return true;
}

// --- order ------------------------------------------------------------------

SortKey secondaryKey(const ReportRequest& request) {
  // The tie-breaker under the sex or group ranking in printOrder. Entrant lists, sheets and labels
  // rank by run points only when ordered by score, and by bib otherwise.
  switch (request.format) {
    case ReportFormat::Entrants:
    case ReportFormat::ScoringSheets:
    case ReportFormat::Labels:
      return request.order == ReportOrder::Scores ? SortKey::RunPoints : SortKey::Bib;
    case ReportFormat::RunResults: return SortKey::RunPoints;
    case ReportFormat::MultiCombined:
    case ReportFormat::FreestylePoints: return SortKey::Combined;
    default: return SortKey::EventResult;
  }
}

int startOf(const Entrant& entrant, int e, int r) {
  const RunScore* run = findRunScore(entrant, e, r);
  const int start = run ? run->runOrder : 0;
  // The 1 << 30 sentinel also lets listed drop sheet rows that have no start position.
  return start > 0 ? start : 1 << 30;  // no start position: last
}

// How a run's start positions follow each other on paper.
enum class RunOrderKind {
  BySex,   // the women's order, then the men's (or the other way round)
  Groups,  // a group order already mixes the sexes: the positions alone
  Heats,   // heats per sex, in the seeded group order chosen
};

RunOrderKind runOrderKind(const Event& event, int r) {
  // A run without an order type of its own uses the first run's.
  int stored = r >= 0 && r < kRunSlots ? event.orderType[static_cast<std::size_t>(r)] : 0;
  if (stored == 0) stored = event.orderType[0];
  if (stored < 1) return RunOrderKind::BySex;
  switch (orderTypeFromNumber(stored - 1)) {
    case OrderType::ByGroupSex:
    case OrderType::ByOldestGroupSex:
    case OrderType::ByGroup:
    case OrderType::ByFw: return RunOrderKind::Groups;
    case OrderType::ByHeat: return RunOrderKind::Heats;
    default: return RunOrderKind::BySex;
  }
}

// The group an entrant's start position is counted in; groups print in
// ascending order.
std::pair<int, int> runOrderGroup(const ReportRequest& request, RunOrderKind kind,
                                  const Entrant& entrant, int e) {
  // For heats the seeded group order decides who comes first (FFMM and FMFM put women first);
  // otherwise the gender order does.
  const bool femaleFirst = kind == RunOrderKind::Heats
                               ? request.seededGroupOrder == SeededGroupOrder::FFMM ||
                                     request.seededGroupOrder == SeededGroupOrder::FMFM
                               : request.genderOrder == GenderOrder::FM;
  // Skiers of neither sex come last.
  const int sex = entrant.sex == 'F'   ? (femaleFirst ? 0 : 1)
                  : entrant.sex == 'M' ? (femaleFirst ? 1 : 0)
                                       : 2;
  // The pairs compare in order of their members. Groups puts everyone in one group, so only start
  // positions count. Alternating heats sort by heat and then sex (heat 1 women, heat 1 men, heat 2
  // women and so on); otherwise all heats of one sex come before the other's.
  switch (kind) {
    case RunOrderKind::Groups: return {0, 0};
    case RunOrderKind::BySex: return {sex, 0};
    case RunOrderKind::Heats: {
      const int heat = report_detail::heatOf(entrant, e);
      const bool sexesAlternate = request.seededGroupOrder == SeededGroupOrder::FMFM ||
                                  request.seededGroupOrder == SeededGroupOrder::MFMF;
      return sexesAlternate ? std::pair{heat, sex} : std::pair{sex, heat};
    }
  }
  return {sex, 0};
}

// The entrants in the order of the printout. Places come from a ranking by
// sex (by group for group scores) whatever the printed order, so an
// alphabetical list still shows real places.
std::vector<int> printOrder(ReportJob& job) {
  Meet& meet = job.meet;
  const ReportRequest& request = job.request;
  std::vector<int> order;
  const SortKey secondary = secondaryKey(request);
  // The ranking also writes places onto the entrants (assignPlaces). With several events outside a
  // combined format no ranking runs, and the base order is the entrant index order.
  if (job.singleEvent() || combinedFormat(request.format)) {
    SortRequest ranking;
    // The ranking and the sort scope need a valid event index, so event 0 stands in when there is
    // no single event.
    ranking.event = std::max(job.event, 0);
    ranking.run = request.run;
    ranking.primary = request.order == ReportOrder::GroupScores ? SortKey::Group : SortKey::Sex;
    ranking.secondary = secondary;
    ranking.assignPlaces = true;
    ranking.fisOnly = request.fisOnly;
    order = SortEntrants(job.ctx, meet, ranking);
  } else {
    for (int i = 0; i < meet.entrantCount(); ++i) order.push_back(i);
  }
  const SortScope scope{std::max(job.event, 0), request.run};
  // The stable sort keeps the ranking's order among entrants that are equal on every key given.
  const auto by = [&](std::initializer_list<SortKey> keys) {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      for (SortKey key : keys) {
        const int c = CompareByKey(meet, scope, key, meet.entrant(a), meet.entrant(b));
        if (c != 0) return c < 0;
      }
      return false;
    });
  };
  const int e = job.event;
  switch (request.order) {
    case ReportOrder::Alphabetical: by({SortKey::Name}); break;
    case ReportOrder::Bib: by({SortKey::Bib}); break;
    case ReportOrder::Club: by({SortKey::Location, SortKey::Name}); break;
    case ReportOrder::Runorder: {
      // Only a single event has its own order types; otherwise start positions are grouped by sex.
      const RunOrderKind kind =
          job.singleEvent() ? runOrderKind(meet.events[e], request.run) : RunOrderKind::BySex;
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Entrant& ea = meet.entrant(a);
        const Entrant& eb = meet.entrant(b);
        const std::pair<int, int> ka = runOrderGroup(request, kind, ea, e);
        const std::pair<int, int> kb = runOrderGroup(request, kind, eb, e);
        if (ka != kb) return ka < kb;
        return startOf(ea, e, request.run) < startOf(eb, e, request.run);
      });
      break;
    }
    case ReportOrder::Seed:
      // Groups by the sex letter ('F' sorts before 'M'), then by seed in the event; checksPass
      // allows Seed only for one event.
      std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Entrant& ea = meet.entrant(a);
        const Entrant& eb = meet.entrant(b);
        if (ea.sex != eb.sex) return ea.sex < eb.sex;
        return ea.seed[e] < eb.seed[e];
      });
      break;
    case ReportOrder::Scores:
    // Score orders keep the ranking's order unchanged.
    case ReportOrder::GroupScores: break;  // the ranking's own order
  }
  return order;
}

// --- which rows -------------------------------------------------------------

bool listed(const ReportJob& job, const Entrant& entrant) {
  const ReportRequest& request = job.request;
  // The sex and FIS filters apply to every format before anything else.
  if (request.sex == SexChoice::Female && entrant.sex != 'F') return false;
  if (request.sex == SexChoice::Male && entrant.sex != 'M') return false;
  if (request.fisOnly && entrant.fisCode.empty()) return false;
  if (combinedFormat(request.format)) return entrant.combinedEligible;
  // With several events, Everyone lists all entrants; otherwise an entrant must be entered in at
  // least one event.
  if (!job.singleEvent()) {
    if (request.eventChoice == EventChoice::Everyone) return true;
    for (int e = 0; e < job.meet.eventCount; ++e) {
      if (entrant.entered[e]) return true;
    }
    return false;
  }
  const int e = job.event;
  // A heat above 0 limits the rows to that heat.
  if (request.heat > 0 && report_detail::heatOf(entrant, e) != request.heat) return false;
  // Result formats also list entrants of the event's qualifier who are not entered here, but never
  // the event's no-shows.
  const int q = QualifierOf(job.meet, e);
  const bool inQualifier = q >= 0 && entrant.entered[q];
  switch (request.format) {
    case ReportFormat::ScoringSheets:
      if (!entrant.entered[e]) return false;
      // Sheets in run order drop entrants without a start position, which startOf marks as 1 <<
      // 30.
      return request.order != ReportOrder::Runorder || startOf(entrant, e, request.run) < (1 << 30);
    case ReportFormat::EventDetailed:
    case ReportFormat::EventSummary:
    case ReportFormat::MultiFinals:
      if (entrant.noShow[e]) return false;
      return entrant.entered[e] || inQualifier;
    default: return entrant.entered[e];
  }
}

// Rows of one group are set apart from the next by an empty line.
std::string breakKey(const ReportJob& job, const Entrant& entrant) {
  const int e = std::max(job.event, 0);
  // Keys: the first letter of the name, or the bib in tens (37 gives "3", 40 gives "4"). A single
  // run-order page breaks by heat, adding 100 for women so men's heat 2 ("2") and women's heat 2
  // ("102") differ. Otherwise the key counts start positions in fives: 1–5 give "1", 6–10 give
  // "2", and 0 gives "0".
  switch (job.request.order) {
    case ReportOrder::Alphabetical:
      return entrant.name.empty() ? std::string() : entrant.name.substr(0, 1);
    case ReportOrder::Bib: return std::to_string(entrant.bib / 10);
    case ReportOrder::Runorder: {
      if (job.singlePage()) {
        const Event& event = job.meet.events[e];
        if (event.usesHeats) {
          return std::to_string(report_detail::heatOf(entrant, e) + (entrant.sex == 'F' ? 100 : 0));
        }
        return std::string(1, entrant.sex);
      }
      const RunScore* run = findRunScore(entrant, e, job.request.run);
      const int start = run ? run->runOrder : 0;
      return std::to_string((start + 4) / 5);
    }
    case ReportOrder::Scores:
      // Finals run in phases with a qualifier break where the phase mark changes.
      if (job.request.format == ReportFormat::MultiFinals && job.singleEvent() &&
          RunInPhases(job.meet.events[e]) && QualifierOf(job.meet, e) >= 0) {
        return report_detail::phaseMark(entrant, e);
      }
      return std::string(1, entrant.sex);
    // Group scores break on the first two characters of group2.
    case ReportOrder::GroupScores: return entrant.group2.substr(0, 2);
    case ReportOrder::Club: return entrant.location;
    case ReportOrder::Seed: return std::string(1, entrant.sex);
  }
  return {};
}

// --- heading ----------------------------------------------------------------

ReportsMsg titleOf(ReportFormat format) {
  switch (format) {
    case ReportFormat::Entrants: return ReportsMsg::TitleEntrants;
    case ReportFormat::ScoringSheets: return ReportsMsg::TitleScoringSheets;
    case ReportFormat::RunResults: return ReportsMsg::TitleRun;
    case ReportFormat::EventDetailed: return ReportsMsg::TitleEvent;
    case ReportFormat::EventSummary: return ReportsMsg::TitlePress;
    case ReportFormat::MultiFinals: return ReportsMsg::TitleFinals;
    case ReportFormat::MultiCombined: return ReportsMsg::TitleTotals;
    case ReportFormat::FreestylePoints:
    case ReportFormat::FreestylePointsList: return ReportsMsg::TitleFreestylePoints;
    case ReportFormat::Labels: return ReportsMsg::TitleLabels;
  }
  return ReportsMsg::TitleEntrants;
}

ReportsMsg byWordOf(ReportOrder order) {
  switch (order) {
    case ReportOrder::Alphabetical: return ReportsMsg::ByName;
    case ReportOrder::Bib: return ReportsMsg::ByBib;
    case ReportOrder::Runorder: return ReportsMsg::ByRunorder;
    case ReportOrder::Scores: return ReportsMsg::ByScore;
    case ReportOrder::GroupScores: return ReportsMsg::ByGroupScore;
    case ReportOrder::Club: return ReportsMsg::ByFrom;
    case ReportOrder::Seed: return ReportsMsg::BySeed;
  }
  return ReportsMsg::ByName;
}

std::string reportLabel(const ReportJob& job) {
  // Multi-event and combined reports have no label. Run formats show the event title, the run word
  // and the run counted from one, so run 0 prints as 1.
  if (!job.singleEvent() || combinedFormat(job.request.format)) return {};
  const Event& event = *job.currentEvent();
  switch (job.request.format) {
    case ReportFormat::Entrants:
    case ReportFormat::ScoringSheets:
    case ReportFormat::RunResults:
      return event.title + " " + job.word(ReportsMsg::VocRun) + " " +
             std::to_string(job.request.run + 1);
    case ReportFormat::EventDetailed:
    case ReportFormat::EventSummary:
    case ReportFormat::MultiFinals: return event.title;
    default: return {};
  }
}

std::string timeOfDay(const std::tm& now) {
  // A 12-hour clock: hour 0 shows as 12 am and hour 12 as 12 pm. For example, tm_hour 13 with
  // tm_min 5 gives "1:05 pm".
  const int hour = now.tm_hour % 12 == 0 ? 12 : now.tm_hour % 12;
  const std::string minutes = printf1252(":%02d", now.tm_min);
  return printf1252("%d%s %cm", hour, minutes.c_str(), now.tm_hour < 12 ? 'a' : 'p');
}

void writeHeadingBlock(ReportJob& job) {
  // The date and time come from the program's clock, so they follow it rather than the system
  // clock directly.
  const std::tm now = localNow(job.ctx.clock());
  const std::string date = longDate(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday, job.language);
  const std::string rule(78, '-');
  job.text.appendLine(rule);
  job.text.appendLine(formatRuntime(job.word(ReportsMsg::HeadingDateLine), reportLabel(job).c_str(),
                                    job.word(titleOf(job.request.format)).c_str(), date.c_str()));
  const ReportsMsg sexWord = job.request.sex == SexChoice::Female ? ReportsMsg::SexFemale
                             : job.request.sex == SexChoice::Male ? ReportsMsg::SexMale
                                                                  : ReportsMsg::SexBoth;
  const std::string eventTitle = job.request.order == ReportOrder::Runorder && job.singleEvent()
                                     ? job.currentEvent()->title
                                     : std::string();
  const std::string orderText =
      formatRuntime(job.word(ReportsMsg::HeadingOrderText), job.word(ReportsMsg::VocBy).c_str(),
                    eventTitle.c_str(), job.word(byWordOf(job.request.order)).c_str());
  job.text.appendLine(formatRuntime(job.word(ReportsMsg::HeadingOrderLine),
                                    job.word(sexWord).c_str(), orderText.c_str(),
                                    job.word(ReportsMsg::VocTime).c_str(), timeOfDay(now).c_str()));
  // Location and title are each cut or padded to 20 characters, and the third column stays empty.
  job.text.appendLine(printf1252("%-20.20s     %-20.20s      %-20.20s", job.meet.location.c_str(),
                                 job.meet.title.c_str(), ""));
  job.text.appendLine(rule);
  job.text.appendLine("");
}

std::string latestEventDate(const Meet& meet, Language language) {
  // Events with no printable long date are skipped. The greatest day number wins and an earlier
  // event keeps an equal day. The result is empty when no event has a date.
  int best = -1;
  long long bestDay = 0;
  for (int e = 0; e < meet.eventCount; ++e) {
    const auto& d = meet.events[e].dates;
    if (eventLongDate(meet.events[e], language).empty()) continue;
    const long long day = daysFromCivil(d[2], d[0], d[1]);
    if (best < 0 || day > bestDay) {
      best = e;
      bestDay = day;
    }
  }
  return best < 0 ? std::string() : eventLongDate(meet.events[best], language);
}

void writeOpeningLines(ReportJob& job) {
  // Draft printouts start straight at the heading block.
  if (job.request.draft) return;
  ReportText& text = job.text;
  text.appendLine(job.meet.title);
  text.appendLine(job.meet.location);
  text.appendLine(job.singleEvent() ? eventLongDate(*job.currentEvent(), job.language)
                                    : latestEventDate(job.meet, job.language));
  text.appendLine("");
  if (!job.request.title.empty()) {
    text.appendLine(job.request.title);
    text.appendLine("");
  }
  // File copies of a single event also carry that event's heading block lines.
  if (job.request.fileCopy && job.singleEvent()) {
    appendHeadingBlockLines(text,
                            headingBlockFor(job.meet, job.event, job.request.format, job.language));
  }
}

// --- trailer ----------------------------------------------------------------

bool trailerEventFormat(ReportFormat f) {
  return f == ReportFormat::Entrants || f == ReportFormat::RunResults || eventResultsFormat(f);
}

std::vector<int> printedEvents(const ReportJob& job) {
  std::vector<int> events;
  // Combined formats list only the events counted in the combined.
  if (job.singleEvent()) return {job.event};
  for (int e = 0; e < job.meet.eventCount; ++e) {
    if (!combinedFormat(job.request.format) || job.meet.events[e].inCombined) events.push_back(e);
  }
  return events;
}

std::string rulesText(MeetType type, bool shortForm) {
  switch (type) {
    case MeetType::Ussa: return shortForm ? ", A" : ", A Rules";
    case MeetType::Eqs: return shortForm ? ", B" : ", B Rules";
    case MeetType::Canada: return shortForm ? ", Can" : ", Canada Rules";
    case MeetType::Fis: return shortForm ? ", FIS" : ", FIS Rules";
    case MeetType::Rocky: return shortForm ? ", Roc" : ", Rocky Rules";
    case MeetType::Skateboard: return shortForm ? ", SB" : ", Concrete Rodeo";
  }
  return {};
}

void writeClosingLine(ReportJob& job) {
  // A single page uses the short rule texts and drops the space before Rand.
  const bool shortForm = job.singlePage();
  std::vector<std::string> pieces;
  pieces.push_back(rulesText(job.meet.meetType, shortForm));
  const char* randFormat = shortForm ? ",Rand=%d" : ", Rand=%d";
  // One event prints its draw's seed (and its feature count under Features rules); otherwise the
  // meet's seed is printed.
  if (job.singleEvent()) {
    const Event& event = *job.currentEvent();
    std::string rand = printf1252(randFormat, event.drawStamp.drawSeed);
    if (event.ruleSet == RuleSet::Features) rand += printf1252(", Features=%d", event.featureCount);
    pieces.push_back(rand);
  } else {
    pieces.push_back(printf1252(randFormat, job.meet.randSeed));
  }
  for (int e : printedEvents(job)) {
    const Event& event = job.meet.events[e];
    std::string piece = ", " + event.code;
    // Any event that is not duals and does not take its greatest run is marked as elimination.
    if (event.ruleSet != RuleSet::Duals && event.elimMode != ElimMode::GreatestRunWins) {
      piece += " (Elim)";
    }
    pieces.push_back(piece);
  }
  if (combinedFormat(job.request.format) && job.request.option2) {
    pieces.push_back(job.word(ReportsMsg::TrailerAllInCombined));
  }
  job.text.appendLine("");
  std::string line = printf1252("Velmora %04u.%02u", kVersionYear, kVersionRelease);
  for (const std::string& piece : pieces) {
    line += piece;
    if (line.size() > kClosingLineWidth) {
      job.text.appendLine(line);
      line.clear();
    }
  }
  if (!line.empty()) job.text.appendLine(line);
}

void writeTrailer(ReportJob& job) {
  ReportText& text = job.text;
  // The trailer mark comes before any trailer line is added.
  text.markTrailer();
  const ReportFormat format = job.request.format;
  const Event* event = job.currentEvent();
  // Pace times print only for a current moguls event in an entrant or result format, and only when
  // at least one differs from 5.
  if (event && trailerEventFormat(format) && moguls(*event) && paceSet(*event)) {
    text.appendLine(
        job.word(ReportsMsg::VocMale) + " =" + printf1252("%6.2f", event->paceTimeMale) + ", " +
        job.word(ReportsMsg::VocFemale) + " =" + printf1252("%6.2f", event->paceTimeFemale));
  }
  // Each jump number used is printed with its name from the meet's list, or blank past the end of
  // the list. Items are 15 characters wide ("%3d=" plus ten plus a space), so four fit in 65 and a
  // fifth would need 75. A line is never flushed while it is still empty.
  if (event && trailerEventFormat(format) && event->ruleSet == RuleSet::Aerials &&
      !job.jumpsUsed.empty()) {
    std::string line;
    for (int jump : job.jumpsUsed) {
      const auto& names = job.meet.jumpNames.names;
      const std::string name = jump < static_cast<int>(names.size()) ? names[jump] : std::string();
      const std::string item = printf1252("%3d=%-10.10s ", jump, name.c_str());
      if (!line.empty() && line.size() + item.size() > kLegendWidth) {
        text.appendLine(line);
        line.clear();
      }
      line += item;
    }
    text.appendLine(line);
  }
  // Entrant lists end with a table of female and male counts per event. The row labels are padded
  // to the longer word, and each event code is cut to four characters.
  if (format == ReportFormat::Entrants) {
    const std::string female = job.word(ReportsMsg::VocFemale);
    const std::string male = job.word(ReportsMsg::VocMale);
    const std::size_t lead = std::max(female.size(), male.size());
    std::string names(lead, ' ');
    std::string women = female + std::string(lead - female.size(), ' ');
    std::string men = male + std::string(lead - male.size(), ' ');
    for (int e = 0; e < job.meet.eventCount; ++e) {
      names += printf1252("%4.4s", job.meet.events[e].code.c_str());
      int f = 0;
      int m = 0;
      for (const auto& entrant : job.meet.entrants) {
        if (!entrant->entered[e]) continue;
        f += entrant->sex == 'F';
        m += entrant->sex == 'M';
      }
      women += printf1252("%4d", f);
      men += printf1252("%4d", m);
    }
    text.appendLine("");
    text.appendLine(names);
    text.appendLine(women);
    text.appendLine(men);
  }
  // A checksum is printed only for FreestylePoints when it is above 0.
  if (format == ReportFormat::FreestylePoints && job.checksum > 0) {
    text.emit(formatRuntime(job.word(ReportsMsg::TrailerChecksum), job.checksum));
  }
  // Both totals print when either is above 0.
  if (job.totalPaid > 0 || job.totalOwed > 0) {
    text.emit(formatRuntime(job.word(ReportsMsg::VocTotalPaid), job.totalPaid));
    text.appendLine(formatRuntime(job.word(ReportsMsg::VocTotalOwed), job.totalOwed));
  }
  writeClosingLine(job);
}

// --- rows -------------------------------------------------------------------

void writeHeadings(ReportJob& job) {
  switch (job.request.format) {
    case ReportFormat::Entrants: report_detail::writeEntrantListHeading(job); break;
    case ReportFormat::ScoringSheets: report_detail::writeSheetHeading(job); break;
    case ReportFormat::RunResults:
    case ReportFormat::EventDetailed: report_detail::writeRunHeading(job); break;
    case ReportFormat::EventSummary:
    case ReportFormat::MultiFinals: report_detail::writeSummaryHeading(job); break;
    case ReportFormat::MultiCombined:
    case ReportFormat::FreestylePoints: report_detail::writeCombinedHeading(job); break;
    case ReportFormat::FreestylePointsList:
    case ReportFormat::Labels: break;
  }
}

double runValue(const ReportJob& job, const Entrant& entrant) {
  return RunPointsFor(entrant, job.event, job.request.run);
}

void writeRows(ReportJob& job, const std::vector<int>& order) {
  // lastKey and first detect group changes. A due break is written only before the next row that
  // is actually shown, never before the first shown row, so hidden rows do not produce empty
  // groups.
  bool first = true;
  std::string lastKey;
  int count = 0;
  int place = 0;
  const Entrant* previous = nullptr;
  const bool resultOrder =
      job.request.order == ReportOrder::Scores || job.request.order == ReportOrder::GroupScores;
  // "Changes only?" leaves out the runs already printed; they still count
  // for the places of the others.
  const bool changesOnly =
      job.request.format == ReportFormat::RunResults && job.request.option1 && job.singleEvent();
  bool breakDue = false;
  bool written = false;
  for (int index : order) {
    const Entrant& entrant = job.meet.entrant(index);
    if (!listed(job, entrant)) continue;
    const std::string key = breakKey(job, entrant);
    if (!first && key != lastKey) {
      breakDue = true;
      // In score orders a new group restarts places at 1.
      if (resultOrder) {
        count = 0;
        previous = nullptr;
      }
    }
    first = false;
    lastKey = key;
    const RunScore* run = findRunScore(entrant, job.event, job.request.run);
    // Hidden rows still raise count and become previous, so the rows shown keep their true places.
    const bool hidden = changesOnly && run && run->printed;
    if (!hidden && breakDue && written) {
      // Club order on a single page heads each club with its location instead of an empty line.
      if (job.request.order == ReportOrder::Club && job.singlePage()) {
        job.text.appendLine(entrant.location + ":");
      } else {
        job.text.appendLine("");
      }
    }
    if (!hidden) {
      breakDue = false;
      written = true;
    }
    // Only a real print marks runs as printed, so a preview leaves them in the next change list.
    if (changesOnly && !hidden && job.request.realPrint) {
      runScore(job.ctx, job.meet.entrant(index), job.event, job.request.run).printed = true;
    }
    switch (job.request.format) {
      case ReportFormat::Entrants: {
        int shown = 0;
        // The number column shows the start position, heat or place according to the order, and
        // stays 0 for other orders.
        if (job.singleEvent() && job.request.order == ReportOrder::Runorder) {
          const RunScore* run = findRunScore(entrant, job.event, job.request.run);
          shown = run ? run->runOrder : 0;
        } else if (job.singleEvent() && job.request.order == ReportOrder::Seed) {
          shown = report_detail::heatOf(entrant, job.event);
        } else if (job.singleEvent() && job.request.order == ReportOrder::Scores) {
          shown = entrant.place;
        }
        report_detail::writeEntrantRow(job, entrant, shown);
        break;
      }
      case ReportFormat::ScoringSheets: report_detail::writeSheetRow(job, entrant); break;
      case ReportFormat::RunResults:
      case ReportFormat::EventDetailed: {
        ++count;
        const double value = job.request.format == ReportFormat::RunResults
                                 ? runValue(job, entrant)
                                 : entrant.eventScore[job.event];
        const double before = !previous ? 0
                              : job.request.format == ReportFormat::RunResults
                                  ? runValue(job, *previous)
                                  : previous->eventScore[job.event];
        // A row shares the place above when its value is within 0.0001 of the previous row's and
        // the tie keys match. For example, 20.5, 20.5 (same tieKey) and 19.0 give places 1, 1 and
        // 3.
        const bool shared =
            previous && std::abs(value - before) < 0.0001 && previous->tieKey == entrant.tieKey;
        if (!shared) place = count;
        // Seed order shows the heat in the place column.
        const int shown = job.request.order == ReportOrder::Seed
                              ? report_detail::heatOf(entrant, job.event)
                              : place;
        if (!hidden) report_detail::writeRunRow(job, entrant, shown);
        previous = &entrant;
        break;
      }
      case ReportFormat::EventSummary:
      case ReportFormat::MultiFinals: report_detail::writeSummaryRow(job, entrant); break;
      case ReportFormat::MultiCombined:
      case ReportFormat::FreestylePoints: report_detail::writeCombinedRow(job, entrant); break;
      case ReportFormat::FreestylePointsList: break;
      case ReportFormat::Labels: report_detail::writeLabel(job, entrant); break;
    }
  }
}

int runsPrinted(const Meet& meet, int e) {
  // Two-run events always print both runs. Others print up to the last scored run, between 1 and
  // kRunSlots, so lastRunScored -1 prints one run.
  if (runsAllowed(meet, e) == 2) return 2;
  return std::clamp(meet.events[e].lastRunScored + 1, 1, kRunSlots);
}

// One report of one event (or of everyone) into job.text.
void writeReport(ReportJob& job) {
  // Layout and run count apply only when there is a single event.
  if (job.singleEvent()) {
    job.layout = report_detail::scoreLayoutFor(job.meet, job.event, job.request);
    job.runs = runsPrinted(job.meet, job.event);
  }
  // Combined totals are computed before printOrder, whose ranking sorts on them.
  if (combinedFormat(job.request.format)) {
    ComputeCombined(job.ctx, job.meet, job.request.includeNonCombined,
                    job.request.format == ReportFormat::FreestylePoints, job.request.option2);
  }
  // Computed before writing, since the ranking assigns the places the rows print.
  const std::vector<int> order = printOrder(job);
  writeOpeningLines(job);
  // Labels get neither heading block, column headings nor trailer.
  const bool labels = job.request.format == ReportFormat::Labels;
  if (!labels) writeHeadingBlock(job);
  if (job.dualBracket) {
    // The legend of the competitor lines stands in for the column headings.
    std::string legend = job.word(ReportsMsg::VocDualLegend);
    // A trailing newline is dropped so the heading does not end in an empty line.
    if (!legend.empty() && legend.back() == '\n') legend.pop_back();
    report_detail::writeColumnHeading(job, legend);
    report_detail::writeDualBrackets(job);
    job.text.hints.dualRunOrder = true;
  } else {
    if (!labels) writeHeadings(job);
    writeRows(job, order);
  }
  if (!labels) writeTrailer(job);
}

// A dual event listed in run order (in any format but run results), or as
// detailed event results, prints its bracket.
bool dualRunOrderPrint(const Event& event, const ReportRequest& request) {
  // Duals print a bracket in run order (in any format but run results) or as detailed results.
  if (event.ruleSet != RuleSet::Duals) return false;
  return (request.order == ReportOrder::Runorder && request.format != ReportFormat::RunResults) ||
         request.format == ReportFormat::EventDetailed;
}

// The results of a final run in phases: every run of the final from the
// last back to the first, then the qualifier's, up the chain.
bool writePhasePasses(ReportJob& job) {
  // Passes are gathered from the final's last run back to its first, then the qualifier's, and so
  // on. For example, a final scored through run 1 with a qualifier scored through run 0 gives
  // (final,1), (final,0), (qualifier,0). An event with no scored run stops the chain with a
  // message, and the passes already gathered still print.
  std::vector<std::pair<int, int>> passes;
  for (int e = job.event, depth = 0; e >= 0 && depth < kMaxPasses; e = QualifierOf(job.meet, e)) {
    const int last = job.meet.events[e].lastRunScored;
    if (last < 0) {
      job.ctx.say(job.word(ReportsMsg::CheckNoRuns), Buttons::Ok, Icon::Warning);
      break;
    }
    for (int r = last; r >= 0 && static_cast<int>(passes.size()) < kMaxPasses; --r) {
      passes.emplace_back(e, r);
    }
    if (++depth >= kMaxPasses || static_cast<int>(passes.size()) >= kMaxPasses) break;
  }
  if (passes.empty()) return false;
  for (std::size_t i = 0; i < passes.size(); ++i) {
    // Each pass is a run-results report of one run. All but the first are drafts, so only the
    // first carries opening lines.
    ReportRequest pass = job.request;
    pass.format = ReportFormat::RunResults;
    pass.run = passes[i].second;
    if (i > 0) pass.draft = true;
    ReportJob sub{job.ctx, job.meet, pass, job.language};
    sub.event = passes[i].first;
    writeReport(sub);
    // Before each later pass, the last line of the text so far is replaced by kGridCloseLine and
    // an empty line.
    if (i > 0) {
      job.text.dropLastLine();
      job.text.appendLine(kGridCloseLine);
      job.text.appendLine("");
    }
    for (const std::string& line : sub.text.lines()) job.text.appendLine(line);
  }
  return true;
}

}  // namespace

std::optional<ReportText> formatReport(ProgramContext& ctx, Meet& meet,
                                       const ReportRequest& request) {
  // The request's language wins over the program's report language.
  const Language language = request.language.value_or(reportLanguage(ctx));
  int e = -1;
  // e stays -1 for several events or combined formats; for one event an unknown code leaves it at
  // -1 too, and checksPass reports it.
  if (request.eventChoice == EventChoice::OneEvent && !combinedFormat(request.format)) {
    e = findEventByCode(meet, request.eventCode);
  }
  if (!checksPass(ctx, meet, request, e, language)) return std::nullopt;
  if (e >= 0) selectEvent(meet, e);
  ReportRequest effective = request;
  const bool dualBracket = e >= 0 && dualRunOrderPrint(meet.events[e], request);
  // Runs for any dual event, whatever the format.
  if (e >= 0 && meet.events[e].ruleSet == RuleSet::Duals) {
    // Later rounds are derived from the heats: bring them up to date first.
    AdvanceBoth(ctx, meet, e, request.askAboutIneligibleDualScores);
  }
  // A bracket print always lists in run order, and any format except Entrants becomes detailed
  // results.
  if (dualBracket) {
    effective.order = ReportOrder::Runorder;
    if (effective.format != ReportFormat::Entrants) effective.format = ReportFormat::EventDetailed;
  }
  ReportJob job{ctx, meet, effective, language};
  job.event = e;
  job.dualBracket = dualBracket;
  // Detailed results of an event run in phases with a qualifier print as passes, and fail when no
  // run has been scored.
  if (e >= 0 && effective.format == ReportFormat::EventDetailed && RunInPhases(meet.events[e]) &&
      QualifierOf(meet, e) >= 0) {
    if (!writePhasePasses(job)) return std::nullopt;
  } else {
    writeReport(job);
  }
  return std::move(job.text);
}

}  // namespace velmora
