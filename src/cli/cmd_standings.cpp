// velmora-cli standings MEET.vlm --event CODE [--run N]: the places of an
// event (or of one run), as the results list ranks them.

#include <string>

#include "cli/cli_session.h"
#include "document/meet_file_text.h"
#include "model/meet.h"
#include "scoring/format_score.h"
#include "scoring/ranking.h"
#include "scoring/sort_keys.h"

namespace velmora::cli {
namespace {

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

int runStandings(const Args& args) {
  OptionList options(args);
  const auto eventCode = options.take("--event");
  const auto runText = options.take("--run");
  if (const auto unknown = options.unknownOption()) return fail("unknown option " + *unknown);
  if (options.rest().size() != 1 || !eventCode) {
    return fail("usage: velmora-cli standings MEET.vlm --event CODE [--run N]");
  }

  CliSession session;
  if (!session.open(options.rest()[0])) return fail("cannot read " + options.rest()[0]);
  Meet& meet = session.meet;
  const int e = findEventByCode(meet, *eventCode);
  if (e < 0) return fail("no event " + *eventCode + " in this meet");
  int run = -1;
  if (runText) {
    run = parseInt(*runText) - 1;
    if (run < 0 || run >= runsAllowed(meet, e)) {
      return fail("run " + *runText + " is not a run of event " + *eventCode);
    }
  }

  selectEvent(meet, e);
  SortRequest request;
  request.event = e;
  request.run = run < 0 ? 0 : run;
  request.primary = SortKey::Sex;
  request.secondary = run < 0 ? SortKey::EventResult : SortKey::RunPoints;
  request.assignPlaces = true;
  for (int index : SortEntrants(session.ctx, meet, request)) {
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
