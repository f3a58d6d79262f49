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

int runReport(const Args& args) {
  constexpr std::string_view kUsage =
      "usage: velmora-cli report MEET.vlm --format F --order O --event CODE|registered|everyone "
      "[--run N] [--sex F|M|both] [--heat H] [--lang en|fr] [--draft] [--title T] [--option1] "
      "[--option2] [--formulas none|one|multi] --type txt|htm|csv --out FILE";
  CliSession session;
  const ReportOptionsParse parse = parseReportOptions(args, session.ctx.language);
  if (!parse.ok()) return fail(cp1252ToUtf8(parse.error));
  OptionList options(parse.rest);
  const auto type = options.take("--type");
  const auto out = options.take("--out");
  if (const auto unknown = options.unknownOption()) return fail("unknown option " + *unknown);
  if (options.rest().size() != 1 || !type || !out) return fail(kUsage);
  if (*type != "txt" && *type != "htm" && *type != "csv") return fail(kUsage);

  if (!session.open(options.rest()[0])) return fail("cannot read " + options.rest()[0]);
  ReportRequest request = parse.request;
  request.fileCopy = true;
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
