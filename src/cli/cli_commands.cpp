#include <array>
#include <cstdio>
#include <string>

#include "cli/cli_command.h"

namespace velmora::cli {

std::span<const Command> allCommands() {
  static const std::array<Command, 0> commands = {};
  return commands;
}

int fail(std::string_view reason) {
  std::fprintf(stderr, "velmora-cli: %.*s\n", static_cast<int>(reason.size()), reason.data());
  return kExitFailure;
}

}  // namespace velmora::cli
