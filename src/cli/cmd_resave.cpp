// velmora-cli resave IN.vlm OUT.vlm: read a meet and write it again, as the
// program itself would save it.

#include "cli/cli_session.h"
#include "document/meet_file.h"

namespace velmora::cli {

int runResave(const Args& args) {
  OptionList options(args);
  if (const auto unknown = options.unknownOption()) return fail("unknown option " + *unknown);
  if (options.rest().size() != 2) return fail("usage: velmora-cli resave IN.vlm OUT.vlm");

  CliSession session;
  if (!session.open(options.rest()[0])) return fail("cannot read " + options.rest()[0]);
  if (!saveMeetFile(session.ctx, session.meet, options.rest()[1])) {
    return fail("cannot write " + options.rest()[1]);
  }
  return kExitOk;
}

}  // namespace velmora::cli
