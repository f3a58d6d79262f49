#pragma once
// The subcommands of velmora-cli. Each lives in its own file and is listed in
// cli_commands.cpp.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::cli {

using Args = std::vector<std::string>;

struct Command {
  std::string_view name;
  std::string_view usage;    // arguments after the name
  std::string_view summary;  // one line for --help
  int (*run)(const Args& args);
};

std::span<const Command> allCommands();

// Prints "velmora-cli: <reason>" to standard error and returns the failure status.
int fail(std::string_view reason);

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

}  // namespace velmora::cli
