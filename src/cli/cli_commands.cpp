#include <array>
#include <cstdio>
#include <string>

#include "cli/cli_command.h"

namespace velmora::cli {

int runJudge(const Args& args);

std::span<const Command> allCommands() {
  static const std::array commands = {
      Command{"judge",
              "ENTRY --rule R [--judges N] [--split] [--slot K] [--discipline D] [--meet CODE]",
              "checks and evaluates one judge's entry as the score screen does", runJudge},
  };
  return commands;
}

int fail(std::string_view reason) {
  std::fprintf(stderr, "velmora-cli: %.*s\n", static_cast<int>(reason.size()), reason.data());
  return kExitFailure;
}

}  // namespace velmora::cli
