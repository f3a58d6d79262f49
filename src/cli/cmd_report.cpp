// velmora-cli report MEET.vlm --format F --order O --event CODE ... --type
// txt|htm|csv --out FILE: one report of the catalogue as a text, HTML or
// comma-separated file (or on standard output with --out -).

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "core/safe_file.h"
#include "reports/report_files.h"
#include "reports/report_formatter.h"

namespace velmora::cli {

int runReport(CommandLine& line) {
  const auto type = line.required("--type");
  const auto out = line.required("--out");
  if (type && *type != "txt" && *type != "htm" && *type != "csv") {
    line.refuse("--type takes txt, htm or csv");
  }
  if (!line.error().empty()) return line.usageError();

  // The report's own options go through the one reader the desktop uses too.
  Args reportArgs;
  for (const auto& [name, value] : line.given()) {
    if (name == "--type" || name == "--out") continue;
    reportArgs.push_back(name);
    if (!value.empty()) reportArgs.push_back(value);
  }
  CliSession session;
  const ReportOptionsParse parse = parseReportOptions(reportArgs, session.ctx.language);
  if (!parse.ok()) return line.usageError(cp1252ToUtf8(parse.error));
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  ReportRequest request = parse.request;
  request.fileCopy = true;
  // A script never answers the offer to delete scores of skiers without a seat.
  request.askAboutIneligibleDualScores = false;
  const std::optional<ReportText> text = formatReport(session.ctx, session.meet, request);
  if (!text) return fail("no report written");

  std::string bytes;
  if (*type == "txt") {
    bytes = reportAsText(*text);
  } else if (*type == "htm") {
    bytes = reportAsHtml(*text, request.language.value_or(session.ctx.language));
  } else {
    std::vector<std::string> eventNames;
    for (int e = 0; e < session.meet.eventCount; ++e) {
      eventNames.push_back(session.meet.events[e].title);
    }
    bytes = reportAsCsv(*text, eventNames);
  }
  if (*out == "-") {
    const std::string shown = cp1252ToUtf8(bytes);
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    return kExitOk;
  }
  if (!writeFileSafely(*out, bytes)) return fail("cannot write " + *out);
  return kExitOk;
}

}  // namespace velmora::cli
