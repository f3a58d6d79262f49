/*
 * Reads and checks what the scorer types for a mogul run's air and pace. The record arrays hold DD
 * 1, mark 1, DD 2 and mark 2, and are read through the helpers at the top. PaceFromPacesetters
 * changes the meet: it sets a pace of 1 s for one ranking pass, restores the old paces and
 * recomputes, then writes the new pace and recomputes event e.
 */
#include "scoring/moguls_entry.h"

#include <algorithm>
#include <vector>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "model/meet.h"
#include "scoring/moguls.h"
#include "scoring/ranking.h"
#include "scoring/run_score.h"
#include "scoring/scoring_messages.h"
#include "scoring/sort_keys.h"

namespace velmora {
namespace {

bool hasJump1(const std::array<int, 4>& record) { return record[0] != 0 || record[1] != 0; }
bool marksJump1(const std::array<int, 4>& record) { return record[1] != 0; }
bool marksJump2(const std::array<int, 4>& record) { return record[3] != 0; }

double& paceOf(Event& event, char sex) {
  return sex == 'M' ? event.paceTimeMale : event.paceTimeFemale;
}

}  // namespace

JumpMarks ParseJumpMarks(ProgramContext& ctx, std::string_view text) {
  std::string cleaned;
  bool pointRemoved = false;
  for (char c : text) {
    // Spaces and points are dropped before reading. Example: "7.5/8.0" becomes "75/80" and reads
    // as 75 and 80 in tenths.
    if (c == ' ') continue;
    if (c == '.') {
      pointRemoved = true;
      continue;
    }
    cleaned += c;
  }
  JumpMarks marks;
  if (cleaned.empty() || cleaned == "0") return marks;
  if (pointRemoved && !ctx.hints.jumpMarkPointRemoved) {
    ctx.hints.jumpMarkPointRemoved = true;
    ctx.say(ScoringMsg::MogulPointRemoved, Buttons::Ok, Icon::Information);
  }

  std::vector<int> numbers;
  std::size_t i = 0;
  while (i < cleaned.size()) {
    // Any non-digit separates marks, so "14/23" and "14-23" read alike. A text with no digits
    // gives two zero marks and state 1.
    if (!isAsciiDigit(cleaned[i])) {
      ++i;
      continue;
    }
    if (numbers.size() == 2) {
      ctx.say(ctx.text(ScoringMsg::MogulMarkFormat) + cleaned.substr(i), Buttons::Ok,
              Icon::Warning);
      return {0, 0, -1};
    }
    int value = 0;
    for (; i < cleaned.size() && isAsciiDigit(cleaned[i]); ++i) {
      // Capped at 1000 so that a long run of digits cannot overflow before the check below.
      value = std::min(value * 10 + (cleaned[i] - '0'), 1000);
    }
    if (value > 100) {
      ctx.say(ScoringMsg::MogulMarkOutOfRange, Buttons::Ok, Icon::Warning);
      return {0, 0, -1};
    }
    numbers.push_back(value);
  }
  marks.mark1 = numbers.size() > 0 ? numbers[0] : 0;
  marks.mark2 = numbers.size() > 1 ? numbers[1] : 0;
  marks.state = 1;
  return marks;
}

std::string FormatJumpMarks(const Meet& meet, int mark1, int mark2) {
  if (meet.meetType == MeetType::Rocky) return std::to_string(mark1);
  return std::to_string(mark1) + "/" + std::to_string(mark2);
}

bool CheckJumps(ProgramContext& ctx, const Meet& meet, int airJudges,
                const std::array<int, 4>& record1, const std::array<int, 4>& record2,
                std::string_view jumpCodes) {
  // Without a slash, the whole text is code 1 and code 2 is empty.
  const std::size_t slash = jumpCodes.find('/');
  const std::string_view code1 = jumpCodes.substr(0, slash);
  const std::string_view code2 =
      slash == std::string_view::npos ? std::string_view() : jumpCodes.substr(slash + 1);
  const bool twoJudges = airJudges >= 2;
  // The first jump counts as entered by a DD or a mark, the second only by a mark. The second air
  // judge's record counts only when there are two air judges.
  const bool anything = hasJump1(record1) || marksJump2(record1) ||
                        (twoJudges && (hasJump1(record2) || marksJump2(record2))) ||
                        !jumpCodes.empty();
  if (!anything) return true;

  if (meet.meetType == MeetType::Rocky && !code2.empty()) {
    ctx.say(ScoringMsg::MogulTwoAirRocky, Buttons::Ok, Icon::Warning);
    return false;
  }
  const bool any1 = marksJump1(record1) || (twoJudges && marksJump1(record2));
  const bool split1 = twoJudges && marksJump1(record1) != marksJump1(record2);
  // Example: with two air judges, marks of 75 and 0 for jump 1 disagree even when code 1 is given.
  // A code without any mark passes.
  if ((any1 && code1.empty()) || split1) {
    ctx.say(ScoringMsg::MogulJump1Disagree, Buttons::Ok, Icon::Warning);
    return false;
  }
  const bool any2 = marksJump2(record1) || (twoJudges && marksJump2(record2));
  const bool split2 = twoJudges && marksJump2(record1) != marksJump2(record2);
  if ((any2 && code2.empty()) || split2) {
    ctx.say(ScoringMsg::MogulJump2Disagree, Buttons::Ok, Icon::Warning);
    return false;
  }
  return true;
}

PacesetterPace PaceFromPacesetters(ProgramContext& ctx, Meet& meet, int e, char sex,
                                   bool overrideOn) {
  PacesetterPace result;
  if (!overrideOn) {
    ctx.say(ScoringMsg::PaceTurnOnOverride);
    return result;
  }
  if (e < 0 || e >= meet.eventCount) return result;

  int first = e;
  // Takes at most 10 steps back along the qualifier chain and stops at an invalid or
  // self-referring qualifier, so a loop cannot hang the search.
  for (int step = 0; step < 10; ++step) {
    const int q = meet.events[first].qualifierEvent;
    if (q < 0 || q >= meet.eventCount || q == first) break;
    first = q;
  }

  // Rank on the judges' points alone: a pace of 1 s gives no time points.
  const double oldPace = paceOf(meet.events[e], sex);
  const double oldFirstPace = paceOf(meet.events[first], sex);
  // Both e and the chain's first event get the pace. Only run 0 of the first event is recomputed,
  // because only that run is sorted.
  paceOf(meet.events[e], sex) = 1;
  paceOf(meet.events[first], sex) = 1;
  RecomputeEventRun(ctx, meet, first, 0);

  SortRequest request;
  request.event = first;
  request.run = 0;
  request.primary = SortKey::Sex;
  request.secondary = SortKey::RunPoints;
  std::vector<int> chosen;
  for (int index : SortEntrants(ctx, meet, request)) {
    const Entrant& skier = meet.entrant(index);
    if (skier.sex != sex || !skier.entered[e]) continue;
    const RunScore* run = findRunScore(skier, first, 0);
    // Skiers of the other sex, skiers not entered in event e, and skiers without positive run
    // points are passed over. The first three left in sort order are taken.
    if (!run || run->runPoints <= 0) continue;
    chosen.push_back(index);
    if (chosen.size() == 3) break;
  }

  // The old paces come back and the whole first event is recomputed, so its stored results no
  // longer reflect the pace of 1.
  paceOf(meet.events[first], sex) = oldFirstPace;
  paceOf(meet.events[e], sex) = oldPace;
  RecomputeEvent(ctx, meet, first);
  if (chosen.empty()) {
    ctx.say(ScoringMsg::PaceNoTimes);
    return result;
  }

  double sum = 0;
  std::string runs;
  std::string times;
  for (int index : chosen) {
    const Entrant& skier = meet.entrant(index);
    const double time = findRunScore(skier, first, 0)->runTime();
    sum += time;
    runs += formatRuntime(ctx.text(ScoringMsg::PaceCalculationRun), skier.name.c_str(), skier.bib,
                          time);
    if (!times.empty()) times += " + ";
    times += formatPrintf("%.2f", time);
  }
  // The mean of up to three run times. Example: 23.10 and 24.02 give 23.56.
  result.pace = sum / static_cast<double>(chosen.size());
  result.tabText = formatRuntime(ctx.text(ScoringMsg::PaceCalculationText), times.c_str(),
                                 static_cast<int>(chosen.size()), result.pace);
  ctx.say(ctx.text(ScoringMsg::PaceCalculationUsed) + runs, Buttons::Ok, Icon::Information);

  Event& event = meet.events[e];
  // Setting the pace and clearing its automatic flag keeps PaceFromCourseLength from overwriting
  // it.
  paceOf(event, sex) = result.pace;
  (sex == 'M' ? event.paceTimeMaleAuto : event.paceTimeFemaleAuto) = false;
  RecomputeEvent(ctx, meet, e);
  return result;
}

}  // namespace velmora
