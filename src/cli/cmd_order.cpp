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

int runOrder(const Args& args) {
  OptionList options(args);
  const auto eventCode = options.take("--event");
  const auto runText = options.take("--run");
  if (const auto unknown = options.unknownOption()) return fail("unknown option " + *unknown);
  if (options.rest().size() != 1 || !eventCode || !runText) {
    return fail("usage: velmora-cli order MEET.vlm --event CODE --run N");
  }
  CliSession session;
  if (!session.open(options.rest()[0])) return fail("cannot read " + options.rest()[0]);
  Meet& meet = session.meet;
  const int e = findEventByCode(meet, *eventCode);
  if (e < 0) return fail("no event " + *eventCode + " in this meet");
  const auto runNumber = wholeNumber<int>(runText);
  if (!runNumber || *runNumber < 1 || *runNumber > runsAllowed(meet, e)) {
    return fail("run " + *runText + " is not a run of event " + *eventCode);
  }
  const int r = *runNumber - 1;
  selectEvent(meet, e);

  std::vector<int> starters;
  for (int i = 0; i < meet.entrantCount(); ++i) {
    if (runPosition(meet.entrant(i), e, r) > 0) starters.push_back(i);
  }
  const bool perSex = runNumberedPerSex(meet, e, r);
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
  std::replace(stamp.begin(), stamp.end(), '\n', ' ');
  printLine("stamp: " + stamp);
  return kExitOk;
}

}  // namespace velmora::cli
