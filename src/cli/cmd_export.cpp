// velmora-cli export MEET.vlm --out DIR [--events CODE,...] [--duplicate-outside]
// [--fis-only]: the transmission archive of the results, named as the export
// screen names it.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "interchange/results_export.h"
#include "model/meet.h"

namespace velmora::cli {
namespace {

// Splits a comma list into its non-empty pieces: "A,,B," gives "A" and "B", and an empty string
// gives no codes at all.
std::vector<std::string> splitCodes(const std::string& list) {
  std::vector<std::string> codes;
  std::size_t start = 0;
  // The test is "<=" so that the piece after the last comma is still read; each pass leaves start
  // one past a comma, and it ends at size() + 1.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (comma > start) codes.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return codes;
}

// Nobody is at the keyboard: the events come from the command line and the
// event's date page is cancelled, which ends the export.
class CliExportScreens : public ResultsExportScreens {
 public:
  explicit CliExportScreens(std::vector<int> events) : events_(std::move(events)) {}

  // With no --events the ticks are left as the export prepared them; otherwise both the 'F' and
  // 'M' ticks of every event are set on for listed events and off for all others.
  bool chooseEvents(const Meet& meet, EventTicks& ticks) override {
    if (events_.empty()) return true;
    for (int e = 0; e < meet.eventCount; ++e) {
      const bool listed = std::find(events_.begin(), events_.end(), e) != events_.end();
      ticks.of(e, 'F') = listed;
      ticks.of(e, 'M') = listed;
    }
    return true;
  }
  bool editEventDates(Meet&, int) override { return false; }

 private:
  // Event indices into meet.events, as findEventOrFail returned them.
  std::vector<int> events_;
};

}  // namespace

// Every option is read before line.error() is consulted, so a missing --out or a bad option is
// reported together as one usage error.
int runExport(CommandLine& line) {
  const auto out = line.required("--out");
  const auto events = line.value("--events");
  ResultsExportRequest request;
  request.duplicateOutsideZip = line.flag("--duplicate-outside");
  request.fisOnly = line.flag("--fis-only");
  // Nothing can answer a question here, so the export is told not to ask one.
  request.askAboutIneligibleDualScores = false;
  if (!line.error().empty()) return line.usageError();
  request.meetFilePath = line.argument(0);

  CliSession session;
  if (const int status = session.openOrFail(request.meetFilePath); status != kExitOk) {
    return status;
  }
  std::vector<int> chosen;
  if (events) {
    for (const std::string& code : splitCodes(*events)) {
      const int e = findEventOrFail(session.meet, code);
      if (e < 0) return kExitFailure;
      chosen.push_back(e);
    }
    // An --events value made only of commas, such as ",,", yields no codes and is refused rather
    // than exporting every event.
    if (chosen.empty()) return fail("--events names no event");
  }

  CliExportScreens screens(chosen);
  // The archive is named with the same screens the export then uses; the CP-1252 title becomes
  // UTF-8 for the path, so --out res and title T give res/T.zip.
  const std::string title = archiveName(session.ctx, session.meet, request.fisOnly, screens);
  request.archivePath = (std::filesystem::path(*out) / (cp1252ToUtf8(title) + ".zip")).string();
  const auto written = exportResults(session.ctx, session.meet, request, screens);
  if (!written) return fail("results archive not written");
  // The path printed is the one exportResults reports it wrote.
  std::printf("%s\n", written->c_str());
  return kExitOk;
}

}  // namespace velmora::cli
