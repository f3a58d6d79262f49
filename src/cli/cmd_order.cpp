// velmora-cli order MEET.vlm --event CODE --run N: the start list of one run
// and the stamp of the event's last draw.

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "model/meet.h"
#include "structure/draw_plan.h"
#include "structure/draw_request.h"
#include "structure/draw_stamp.h"

namespace velmora::cli {

int runOrder(CommandLine& line) {
  const auto eventCode = line.required("--event");
  // The range only bounds the slot; runOfEventOrFail then checks the number is a run of this
  // event.
  const auto runNumber = line.number("--run", 1, kRunSlots);
  if (!runNumber) line.refuse("--run is required");
  if (!line.error().empty()) return line.usageError();
  CliSession session;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  Meet& meet = session.meet;
  const int e = findEventOrFail(meet, *eventCode);
  if (e < 0) return kExitFailure;
  if (!runOfEventOrFail(meet, e, *runNumber, *eventCode)) return kExitFailure;
  const int r = static_cast<int>(*runNumber) - 1;
  selectEvent(meet, e);

  std::vector<int> starters;
  for (int i = 0; i < meet.entrantCount(); ++i) {
    // An entrant starts in run r only when its position there is positive.
    if (runPosition(meet.entrant(i), e, r) > 0) starters.push_back(i);
  }
  const bool perSex = runNumberedPerSex(meet, e, r);
  // With per-sex numbering, non-male entrants come before male ones, each group by position; the
  // stable sort keeps entrant order for equal keys. Women 1, 2 and man 1 print as W1, W2, M1 per
  // sex, otherwise W1, M1, W2.
  std::stable_sort(starters.begin(), starters.end(), [&](int a, int b) {
    const Entrant& ea = meet.entrant(a);
    const Entrant& eb = meet.entrant(b);
    if (perSex && isMale(ea) != isMale(eb)) return isMale(eb);
    return runPosition(ea, e, r) < runPosition(eb, e, r);
  });
  for (int index : starters) {
    const Entrant& entrant = meet.entrant(index);
    printLine(std::to_string(runPosition(entrant, e, r)) + "\t" + entrant.sex + "\t" +
              std::to_string(entrant.bib) + "\t" + entrant.name);
  }
  std::string stamp = drawStampText(meet.events[e].drawStamp);
  // Newlines in the stamp become spaces so it prints on a single "stamp:" line.
  std::replace(stamp.begin(), stamp.end(), '\n', ' ');
  printLine("stamp: " + stamp);
  return kExitOk;
}

}  // namespace velmora::cli
