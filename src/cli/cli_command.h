#pragma once
// The subcommands of velmora-cli. Each lives in its own file and is listed,
// with its options and its help, in cli_commands.cpp.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::cli {

using Args = std::vector<std::string>;

class CommandLine;

// An option a command takes: "--name", with a value after it or alone.
struct OptionSpec {
  std::string_view name;
  bool takesValue = true;
};

struct Command {
  std::string_view name;
  std::string_view usage;    // arguments after the name
  std::string_view summary;  // one line for --help
  std::string_view details;  // what the output holds, for "<command> --help"
  std::span<const OptionSpec> options;
  std::span<const std::string_view> arguments;  // the arguments that are not options, in order
  int (*run)(CommandLine& line);
};

std::span<const Command> allCommands();

// Prints "velmora-cli: <reason>" to standard error and returns kExitFailure.
int fail(std::string_view reason);

// The exit status of every command.
inline constexpr int kExitOk = 0;       // done
inline constexpr int kExitFailure = 1;  // failed, or the input was refused
inline constexpr int kExitUsage = 2;    // the command line itself was wrong

}  // namespace velmora::cli
