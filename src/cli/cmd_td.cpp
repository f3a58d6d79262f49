// velmora-cli td MEET.vlm --template T.rtf --out OUT.rtf: the technical
// delegate's report filled from an RTF template.

#include "cli/cli_session.h"
#include "reports/td_report.h"

namespace velmora::cli {

int runTd(const Args& args) {
  OptionList options(args);
  const auto templatePath = options.take("--template");
  const auto out = options.take("--out");
  if (const auto unknown = options.unknownOption()) return fail("unknown option " + *unknown);
  if (options.rest().size() != 1 || !templatePath || !out) {
    return fail("usage: velmora-cli td MEET.vlm --template T.rtf --out OUT.rtf");
  }

  CliSession session;
  if (!session.open(options.rest()[0])) return fail("cannot read " + options.rest()[0]);
  if (!makeTdReport(session.ctx, session.meet, *templatePath, *out)) {
    return fail("TD report not written to " + *out);
  }
  return kExitOk;
}

}  // namespace velmora::cli
