/*
 * Builds the transmission archive of a meet's results. The user first picks the event and sex
 * pairs on a screen. Each picked pair is then checked for its date and identifiers, named, and
 * written as a results document into the archive. The meet file is added last, and only when every
 * step went through. exportResults changes meet.selection through selectEvent and re-ranks each
 * written event as standings before it restores that selection, so the screens find the meet as
 * they left it. Dual events are brought up to date with their bracket before they are written.
 */
#include "interchange/results_export.h"

#include <array>
#include <string_view>
#include <tuple>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "interchange/interchange_messages.h"
#include "interchange/results_document.h"
#include "interchange/transmission_archive.h"
#include "interchange/value_checks.h"
#include "model/event_kinds.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/ranking.h"
#include "scoring/run_score.h"
#include "structure/bracket.h"

namespace velmora {
namespace {

constexpr std::array<char, 2> kSexes = {kFemale, kMale};
constexpr int kMinYear = 1990;
constexpr int kMaxYear = 2030;

// Any character other than kFemale counts as men, so women take index 0 and men index 1, the order
// EventTicks keeps.
std::size_t sexIndex(char sex) { return sex == kFemale ? 0 : 1; }

const std::string& eventIdOf(const Event& event, char sex) {
  return sex == kFemale ? event.eventIdFemale : event.eventIdMale;
}
const std::string& codexOf(const Event& event, char sex) {
  return sex == kFemale ? event.codexFemale : event.codexMale;
}

// Dates are stored as month, day and year, and the year may have two digits: {7, 14, 95} reads as
// July 14, 1995 and passes.
bool validDate(const std::array<int, 3>& date) {
  const int month = date[0];
  const int day = date[1];
  const int year = fullEventYear(date[2]);
  return day >= 1 && day <= 31 && month >= 1 && month <= 12 && year >= kMinYear && year <= kMaxYear;
}

// The date the check looks at: the event's own, or at the Canadian FIS
// series the latest date of the meet.
const std::array<int, 3>& checkedDate(const Meet& meet, int e) {
  // The key puts the full year before month and day, so {12, 30, 99} (1999) comes before {1, 2, 5}
  // (2005). The strict comparison keeps the earlier event on equal dates.
  if (meet.meetCode != kCodeCFS) return meet.events[static_cast<std::size_t>(e)].dates;
  const auto key = [](const std::array<int, 3>& d) {
    return std::make_tuple(fullEventYear(d[2]), d[0], d[1]);
  };
  const std::array<int, 3>* latest = &meet.events[0].dates;
  for (int i = 1; i < meet.eventCount; ++i) {
    const auto& dates = meet.events[static_cast<std::size_t>(i)].dates;
    if (key(dates) > key(*latest)) latest = &dates;
  }
  return *latest;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Takes the smallest non-empty identifier over both sexes of every event, by string comparison; it
// is empty when no identifier is set.
std::string firstEventId(const Meet& meet) {
  std::string first;
  for (int e = 0; e < meet.eventCount; ++e) {
    for (const char sex : kSexes) {
      const std::string& id = eventIdOf(meet.events[static_cast<std::size_t>(e)], sex);
      if (!id.empty() && (first.empty() || id < first)) first = id;
    }
  }
  return first;
}

// At these meets archiveName does not insist on an event identifier.
bool sendsNoIdentifiers(const Meet& meet) {
  return meet.meetType == MeetType::Canada || meet.meetType == MeetType::Rocky ||
         meet.meetType == MeetType::Skateboard || meet.meetCode == kCodeCFS;
}

// Shows each problem of the event's date and identifiers and opens the
// event's page until none is left; false when the page was cancelled.
bool passEventCheck(ProgramContext& ctx, Meet& meet, int e, char sex,
                    ResultsExportScreens& screens) {
  // Each pass checks the event again after the page was edited, so the loop ends only when no
  // problem is left or the page is cancelled.
  while (const auto problem = eventCheckProblem(ctx, meet, e, sex)) {
    ctx.say(*problem, Buttons::Ok, Icon::Warning);
    if (!screens.editEventDates(meet, e)) return false;
  }
  return true;
}

// The export ranks on the better run; the screens rank as standings again.
void restoreStandings(ProgramContext& ctx, Meet& meet, int e) {
  // Recomputes the event, then sorts it on the selected run with places assigned, which replaces
  // the better-run order the export left.
  RecomputeEvent(ctx, meet, e);
  SortRequest request;
  request.event = e;
  request.run = meet.selection.run;
  request.assignPlaces = true;
  SortEntrants(ctx, meet, request);
}

}  // namespace

// e is not range-checked and must be below kMaxEvents.
bool& EventTicks::of(int e, char sex) { return ticked[static_cast<std::size_t>(e)][sexIndex(sex)]; }
bool EventTicks::of(int e, char sex) const {
  return ticked[static_cast<std::size_t>(e)][sexIndex(sex)];
}

EventTicks initialTicks(const Meet& meet) {
  EventTicks ticks;
  for (int e = 0; e < meet.eventCount; ++e) {
    for (const char sex : kSexes) ticks.of(e, sex) = resultCount(meet, e, sex) > 0;
  }
  return ticks;
}

std::string archiveName(ProgramContext& ctx, Meet& meet, bool fisOnly,
                        ResultsExportScreens& screens) {
  std::string id = firstEventId(meet);
  // Asks only when the meet has events and needs identifiers. Cancelling the page keeps the id
  // empty, giving "SF" or "SF_for_FIS". With identifiers "B1234" and "A0007" and fisOnly set, the
  // title is "SFA0007_for_FIS".
  if (id.empty() && !sendsNoIdentifiers(meet) && meet.eventCount > 0) {
    do {
      ctx.say(InterchangeMsg::EventIdMustBeSet, Buttons::Ok, Icon::Warning);
      if (!screens.editEventDates(meet, meet.selection.event)) break;
      id = firstEventId(meet);
    } while (id.empty());
  }
  return "SF" + id + (fisOnly ? "_for_FIS" : "");
}

std::optional<std::string> qualifierSuffix(const Meet& meet, int e, char sex) {
  const Event& event = meet.events[static_cast<std::size_t>(e)];
  for (int f = 0; f < meet.eventCount; ++f) {
    // Only the first event whose qualifier is e decides the suffix.
    if (QualifierOf(meet, f) != e) continue;
    const Event& final = meet.events[static_cast<std::size_t>(f)];
    if (eventIdOf(final, sex) == eventIdOf(event, sex) &&
        codexOf(final, sex) == codexOf(event, sex)) {
      // The final's document carries these results, so exportResults writes no document of its own
      // for e.
      return std::nullopt;
    }
    return "_Qual";
  }
  return "";
}

std::string resultsFileName(const Meet& meet, int e, char sex, const std::string& suffix) {
  const Event& event = meet.events[static_cast<std::size_t>(e)];
  const std::string& codex = codexOf(event, sex);
  // Codex "1234" with suffix "_Qual" at a non-Canadian meet gives "USA1234_Qual.xml". Without a
  // codex, identifier "A0007", sex 'F' and code "MO" give "SFA0007_F_MO.xml".
  if (!codex.empty()) {
    return (canadianResults(meet) ? "CAN" : "USA") + codex + suffix + ".xml";
  }
  return "SF" + eventIdOf(event, sex) + "_" + sex + "_" +
         std::string(disciplineCode(event.discipline)) + suffix + ".xml";
}

std::optional<std::string> eventCheckProblem(const ProgramContext& ctx, const Meet& meet, int e,
                                             char sex) {
  // A date problem is returned at once, without the note of the sex.
  if (!validDate(checkedDate(meet, e))) return ctx.text(InterchangeMsg::DateMissing);
  const Event& event = meet.events[static_cast<std::size_t>(e)];
  std::string problem;
  if (!canadianResults(meet)) {
    const std::string& id = eventIdOf(event, sex);
    // Outside Canadian results the identifier must be exactly one ASCII letter followed by four
    // digits, and the message names the first character that breaks this.
    if (id.size() != 5) {
      problem = ctx.text(InterchangeMsg::WrongUssaLength);
    } else if (!isAsciiLetter(id[0])) {
      problem = formatRuntime(ctx.text(InterchangeMsg::UssaFirstNotAlphabetic),
                              std::string(1, id[0]).c_str());
    } else {
      for (std::size_t i = 1; i < id.size() && problem.empty(); ++i) {
        if (!isAsciiDigit(id[i])) {
          problem = formatRuntime(ctx.text(InterchangeMsg::UssaRestNotNumeric),
                                  std::string(1, id[i]).c_str());
        }
      }
    }
  }
  // The codex is required only at FIS meets, and only when the identifier passed.
  if (problem.empty() && meet.meetType == MeetType::Fis && codexOf(event, sex).empty()) {
    problem = ctx.text(InterchangeMsg::FisCodexMissing);
  }
  if (problem.empty()) return std::nullopt;
  return problem +
         ctx.text(sex == kFemale ? InterchangeMsg::CheckOfFemale : InterchangeMsg::CheckOfMale);
}

std::optional<std::string> exportResults(ProgramContext& ctx, Meet& meet,
                                         const ResultsExportRequest& request,
                                         ResultsExportScreens& screens) {
  EventTicks ticks = initialTicks(meet);
  // A cancel here returns before the archive is opened.
  if (!screens.chooseEvents(meet, ticks)) return std::nullopt;

  ValueChecks checks(ctx);
  TransmissionArchive archive(ctx, checks);
  archive.open(request.archivePath);
  if (request.fisOnly) ctx.say(InterchangeMsg::SuppressingNonFis, Buttons::Ok, Icon::Information);

  // Saved because selectEvent moves the selection while the loop runs.
  const Selection selected = meet.selection;
  // Marks the events whose document was written, because writing ranks the event on the better
  // run.
  std::array<bool, kMaxEvents> ranked{};
  bool complete = true;
  // Two progress steps per event: men of event 3 show step 7.
  const int steps = meet.eventCount * 2;
  for (int e = 0; e < meet.eventCount && complete; ++e) {
    selectEvent(meet, e);
    const Event& event = meet.events[static_cast<std::size_t>(e)];
    // A dual result is the bracket's: heats entered since the last advance count.
    if (event.ruleSet == RuleSet::Duals) {
      AdvanceBoth(ctx, meet, e, request.askAboutIneligibleDualScores);
    }
    for (const char sex : kSexes) {
      if (!ticks.of(e, sex)) continue;
      const std::optional<std::string> suffix = qualifierSuffix(meet, e, sex);
      // No suffix means the final's document carries this one.
      if (!suffix) continue;
      ctx.showProgress(e * 2 + static_cast<int>(sexIndex(sex)), steps,
                       InterchangeMsg::ExportingXml);
      // Set first so that every value warning for this document names the sex and the event title.
      checks.contextEvent =
          ctx.text(sex == kFemale ? InterchangeMsg::SexFemale : InterchangeMsg::SexMale) + " " +
          event.title;
      // With nobody taking part the user chooses: Yes skips the pair, No writes an empty document.
      if (resultCount(meet, e, sex) == 0 &&
          ctx.say(formatRuntime(ctx.text(InterchangeMsg::SkipEvent), checks.contextEvent.c_str()),
                  Buttons::YesNo, Icon::Question) == Answer::Yes) {
        continue;
      }
      // A cancelled check page ends the whole export: the outer loop stops, the meet file is left
      // out and the archive is closed as incomplete.
      if (!passEventCheck(ctx, meet, e, sex, screens)) {
        complete = false;
        break;
      }
      const std::string name = resultsFileName(meet, e, sex, *suffix);
      ranked[static_cast<std::size_t>(e)] = true;
      archive.addText(name, writeResultsDocument(ctx, meet, e, sex, request.fisOnly, checks),
                      request.duplicateOutsideZip);
    }
  }
  ctx.showProgress(steps, steps, InterchangeMsg::ExportingXml);

  for (int e = 0; e < meet.eventCount; ++e) {
    // Only events that were written are re-ranked; the others were never reordered.
    if (ranked[static_cast<std::size_t>(e)]) restoreStandings(ctx, meet, e);
  }
  // Guarded because selectEvent needs an event to select.
  if (meet.eventCount > 0) selectEvent(meet, selected.event);
  meet.selection.run = selected.run;

  // The save runs only when the export is complete and a save callback was given; a failed save
  // marks the archive incomplete.
  if (complete && request.saveModifiedMeet && !request.saveModifiedMeet()) {
    // An archive must not carry an older meet file than the results.
    ctx.say(InterchangeMsg::MeetNotSaved, Buttons::Ok, Icon::Error);
    complete = false;
  }
  if (complete) archive.addFile(request.meetFilePath);
  // close(false) makes this return nothing; path() may differ from request.archivePath when the
  // archive was moved.
  if (!archive.close(complete)) return std::nullopt;
  return archive.path();
}

}  // namespace velmora
