// velmora-cli resave IN.vlm OUT.vlm: read a meet and write it again, as the
// program itself would save it.

#include "cli/cli_session.h"

namespace velmora::cli {

int runResave(CommandLine& line) {
  CliSession session;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  return session.saveOrFail(line.argument(1));
}

}  // namespace velmora::cli
