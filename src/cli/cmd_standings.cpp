// velmora-cli standings MEET.vlm --event CODE [--run N]: the places of an
// event (or of one run), as the results list ranks them.

#include <string>

#include "cli/cli_session.h"
#include "model/meet.h"
#include "scoring/format_score.h"
#include "scoring/ranking.h"
#include "scoring/sort_keys.h"

namespace velmora::cli {
int runStandings(CommandLine& line) {
  const auto eventCode = line.required("--event");
  const auto runNumber = line.number("--run", 1, kRunSlots);
  if (!line.error().empty()) return line.usageError();

  CliSession session;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  Meet& meet = session.meet;
  const int e = findEventOrFail(meet, *eventCode);
  if (e < 0) return kExitFailure;
  const int run = runNumber ? static_cast<int>(*runNumber) - 1 : -1;
  if (runNumber && !runOfEventOrFail(meet, e, *runNumber, *eventCode)) return kExitFailure;

  selectEvent(meet, e);
  SortRequest request;
  request.event = e;
  request.run = run < 0 ? 0 : run;
  request.primary = SortKey::Sex;
  request.secondary = run < 0 ? SortKey::EventResult : SortKey::RunPoints;
  request.assignPlaces = true;
  const std::vector<int> order = SortEntrants(session.ctx, meet, request);
  // An empty order from a meet with entrants: the ranking stopped (its
  // message is out already).
  if (order.empty() && meet.entrantCount() > 0) return fail("event " + *eventCode + " not ranked");
  for (int index : order) {
    const Entrant& entrant = meet.entrant(index);
    if (entrant.place <= 0) continue;
    const double value = run < 0 ? entrant.eventScore[e] : RunPointsFor(entrant, e, run);
    printLine(std::to_string(entrant.place) + "\t" + entrant.sex + "\t" +
              std::to_string(entrant.bib) + "\t" + entrant.name + "\t" +
              trimmed(FormatScore(value, 7, 2)));
  }
  return kExitOk;
}

}  // namespace velmora::cli
