// velmora-cli bracket MEET.vlm --event CODE [--sex F|M]: the dual moguls
// bracket brought up to date, round by round, and its final places.

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "cli/dual_cli.h"
#include "core/text_format.h"
#include "model/meet.h"
#include "scoring/duals.h"
#include "structure/bracket.h"

namespace velmora::cli {
namespace {

// The cell is empty when the skier has no score for this run, or has an Ok run with negative
// points. Runs with any other status still print their points.
std::string pointsCell(const Entrant& skier, int e, int r) {
  const RunScore* run = findRunScore(skier, e, r);
  if (!run || (run->status == RunStatus::Ok && run->runPoints < 0)) return std::string();
  return heatPointsText(run->runPoints);
}

// The heats a round of the bracket races: all of the first round's table,
// the halving heats after it, and the runoff races; any other heat a skier
// holds as well.
std::vector<int> heatsOf(const Meet& meet, int e, bool male, const DualBracket& bracket, int r) {
  const int rounds = bracket.dualRounds;
  std::vector<int> heats;
  // Round 0 races half the bracket size; each later round halves again. With 4 rounds, round 1 has
  // 1<<2 = 4 heats, round 2 has 2, and round 3 has 1.
  const int plain = r == 0 ? BracketSize(bracket.dualSkiers) / 2 : 1 << (rounds - 1 - r);
  for (int k = 1; k <= plain; ++k) heats.push_back(k);
  const int runoff = runoffOf(meet.events[static_cast<std::size_t>(e)], male);
  // In the last round, a runoff of 4 or more adds heat 2, and a runoff of 8 also adds heats 3 and
  // 4. The round before the last gets heats 5 and 6 only for a runoff of 8.
  if (r == rounds - 1 && runoff >= 4) heats.push_back(2);
  if (r == rounds - 1 && runoff == 8) heats.insert(heats.end(), {3, 4});
  if (r == rounds - 2 && rounds >= 2 && runoff == 8) heats.insert(heats.end(), {5, 6});
  for (const auto& skier : meet.entrants) {
    if (inMenBracket(*skier) != male) continue;
    const int position = BracketPosition(*skier, e, r);
    // Seats pair into heats: seats 1 and 2 race heat 1, seats 3 and 4 race heat 2. A position of 0
    // or less means no seat this round.
    if (position > 0) heats.push_back((position + 1) / 2);
  }
  // Sorting and dropping duplicates lists each heat once, in order, whichever source above named
  // it.
  std::sort(heats.begin(), heats.end());
  heats.erase(std::unique(heats.begin(), heats.end()), heats.end());
  return heats;
}

// Returns the first entrant of this bracket seated at the position in round r, or nullptr for an
// empty seat.
const Entrant* skierAt(const Meet& meet, int e, bool male, int r, int position) {
  for (const auto& skier : meet.entrants) {
    if (inMenBracket(*skier) == male && BracketPosition(*skier, e, r) == position) {
      return skier.get();
    }
  }
  return nullptr;
}

void printBracket(const Meet& meet, int e, bool male, const DualBracket& bracket) {
  const char sex = male ? 'M' : 'F';
  for (int r = 0; r < bracket.dualRounds; ++r) {
    printLine("round " + std::to_string(r + 1));
    for (int k : heatsOf(meet, e, male, bracket, r)) {
      const Entrant* upper = skierAt(meet, e, male, r, 2 * k - 1);
      // An empty upper seat still gets a label built from sex, seat and round alone. In both cases
      // the label's first character is dropped.
      std::string line = (upper ? HeatLabel(meet, *upper, e, r)
                                : HeatLabelFor(sex, 2 * k - 1, kCourseNone, r, bracket.dualRounds))
                             .substr(1);
      std::string winner;
      // The upper seat 2k-1 is printed before the lower seat 2k. An empty seat yields three empty
      // cells, so the columns stay in line.
      for (const int position : {2 * k - 1, 2 * k}) {
        const Entrant* skier = skierAt(meet, e, male, r, position);
        line += skier ? "\t" + std::to_string(skier->bib) + "\t" + skier->name + "\t" +
                            pointsCell(*skier, e, r)
                      : std::string("\t\t\t");
        // The skier who holds position k in the next round is taken as heat k's winner. When there
        // is none, the last column stays empty.
        if (skier && BracketPosition(*skier, e, r + 1) == k) winner = std::to_string(skier->bib);
      }
      printLine(line + "\t" + winner);
    }
  }
  std::vector<std::pair<int, const Entrant*>> places;
  for (const auto& skier : meet.entrants) {
    if (inMenBracket(*skier) != male) continue;
    // Skiers without a final place (0 or less) are left out.
    const int place = DualFinalPlace(meet, *skier, e, bracket.dualRounds);
    if (place > 0) places.emplace_back(place, skier.get());
  }
  // Only the place is compared and std::sort is not stable, so skiers sharing a place may print in
  // any order.
  std::sort(places.begin(), places.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [place, skier] : places) {
    printLine("place " + std::to_string(place) + "\t" + std::to_string(skier->bib) + "\t" +
              skier->name + "\t" +
              formatPrintf("%.7f", skier->eventScore[static_cast<std::size_t>(e)]));
  }
}

}  // namespace

int runBracket(CommandLine& line) {
  const auto eventCode = line.required("--event");
  const auto sexText = line.value("--sex");
  if (!line.error().empty()) return line.usageError();
  // The sex is checked after the other options, so a missing --event is reported first.
  if (sexText && *sexText != "F" && *sexText != "M") return line.usageError("--sex takes F or M");

  CliSession session;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  Meet& meet = session.meet;
  const int e = findDualEvent(meet, *eventCode);
  // A negative index ends the command with kExitFailure; no message is added here.
  if (e < 0) return kExitFailure;
  selectEvent(meet, e);
  // A script never answers the offer to delete scores of skiers without a seat.
  AdvanceBoth(session.ctx, meet, e, false);
  // The women's bracket prints before the men's, and --sex skips the other one.
  for (const bool male : {false, true}) {
    if (sexText && (*sexText == "M") != male) continue;
    const DualBracket bracket = CountRounds(meet, e, male);
    printBracket(meet, e, male, bracket);
  }
  return kExitOk;
}

}  // namespace velmora::cli
