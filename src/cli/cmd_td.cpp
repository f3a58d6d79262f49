// velmora-cli td MEET.vlm --template T.rtf --out OUT.rtf: the technical
// delegate's report filled from an RTF template.

#include "cli/cli_session.h"
#include "reports/td_report.h"

namespace velmora::cli {

int runTd(CommandLine& line) {
  const auto templatePath = line.required("--template");
  const auto out = line.required("--out");
  if (!line.error().empty()) return line.usageError();

  CliSession session;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  if (!makeTdReport(session.ctx, session.meet, *templatePath, *out)) {
    return fail("TD report not written to " + *out);
  }
  return kExitOk;
}

}  // namespace velmora::cli
