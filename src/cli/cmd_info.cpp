// velmora-cli info MEET.vlm: what a meet file holds, in a few lines.

#include <string>

#include "cli/cli_session.h"
#include "model/meet.h"
#include "model/meet_codes.h"

namespace velmora::cli {

int runInfo(CommandLine& line) {
  CliSession session;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  const Meet& meet = session.meet;
  printLine("code: " + std::string(meetCodeInfo(meet.meetCode).code));
  printLine("title: " + meet.title);
  printLine("location: " + meet.location);
  for (int e = 0; e < meet.eventCount; ++e) {
    const Event& event = meet.events[e];
    int entered = 0;
    // An entrant counts for event e when its entered flag for that event is set.
    for (const auto& entrant : meet.entrants) entered += entrant->entered[e] ? 1 : 0;
    // Tab-separated: code, title, rule-set letter, judge count, number of entrants entered.
    printLine("event: " + event.code + "\t" + event.title + "\t" + ruleSetLetter(event.ruleSet) +
              "\t" + std::to_string(event.judgeCount) + "\t" + std::to_string(entered));
  }
  printLine("entrants: " + std::to_string(meet.entrantCount()));
  return kExitOk;
}

}  // namespace velmora::cli
