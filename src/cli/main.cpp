// velmora-cli: the headless face of Velmora, for scripts and end-to-end tests.

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/cli_command.h"
#include "core/version.h"

namespace {

using velmora::cli::allCommands;

void printHelp() {
  std::printf(
      "Usage: velmora-cli <command> [arguments]\n"
      "       velmora-cli --help | --version\n\n"
      "Velmora runs a freestyle-skiing meet; this program reads, checks, converts and\n"
      "ranks meet files from scripts. Messages go to standard error as\n"
      "\"message: <text>\" and take their default answer.\n\nCommands:\n");
  for (const auto& command : allCommands()) {
    std::printf("  %.*s %.*s\n      %.*s\n", static_cast<int>(command.name.size()),
                command.name.data(), static_cast<int>(command.usage.size()), command.usage.data(),
                static_cast<int>(command.summary.size()), command.summary.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    printHelp();
    return velmora::cli::kExitUsage;
  }
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h" || first == "help") {
    printHelp();
    return velmora::cli::kExitOk;
  }
  if (first == "--version") {
    std::printf("%s %s\n", velmora::kProgramName, velmora::kVersionText);
    return velmora::cli::kExitOk;
  }
  for (const auto& command : allCommands()) {
    if (command.name == first) {
      velmora::cli::Args args(argv + 2, argv + argc);
      return command.run(args);
    }
  }
  std::fprintf(stderr, "velmora-cli: unknown command '%s' (see --help)\n", argv[1]);
  return velmora::cli::kExitUsage;
}
