/*
 * Splits a command's raw arguments into options with their values and plain arguments, keeping
 * only the first usage error found. The constructor walks the arguments once and matches each
 * option against the command's OptionSpec list through find. The accessors value, required, flag,
 * number and seed then read the stored pairs, and required, number and seed can add refusals of
 * their own. Callers check error() and call usageError to print it with the usage and return
 * kExitUsage.
 */
#include "cli/command_line.h"

#include <cstdio>

namespace velmora::cli {
namespace {

// A lone "--" is too short to count as an option, so it reaches the argument branch and switches
// on literal mode.
bool looksLikeOption(std::string_view arg) { return arg.size() > 2 && arg.starts_with("--"); }

}  // namespace

CommandLine::CommandLine(const Command& command, const Args& args) : command_(command) {
  bool literal = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (literal || !looksLikeOption(arg)) {
      if (!literal && arg == "--") {
        literal = true;
      } else {
        arguments_.push_back(arg);
      }
      continue;
    }
    // With no '=', equals is npos and substr takes the whole text as the name.
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name == "--help") {
      help_ = true;
      continue;
    }
    const OptionSpec* option = find(name);
    if (option == nullptr) {
      refuse("unknown option " + name);
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      if (!option->takesValue) refuse(name + " takes no value");
      value = arg.substr(equals + 1);
    } else if (option->takesValue) {
      // A following word that looks like an option is not taken as the value: "--event --run 2"
      // refuses --event, then reads --run as an option of its own.
      if (i + 1 >= args.size() || looksLikeOption(args[i + 1])) {
        refuse(name + " needs a value");
        continue;
      }
      value = args[++i];
    }
    bool twice = false;
    // Duplicates are found by a linear scan of the options kept so far; a repeat is refused and
    // the first value stays.
    for (const auto& [given, ignored] : given_) twice = twice || given == name;
    if (twice) {
      refuse(name + " given twice");
      continue;
    }
    given_.emplace_back(name, std::move(value));
  }
  // Counts are checked only after the loop. If the command declares two arguments and only one is
  // given, the second declared name is reported as missing.
  if (arguments_.size() > command.arguments.size()) {
    refuse("too many arguments");
  } else if (arguments_.size() < command.arguments.size()) {
    refuse(std::string(command.arguments[arguments_.size()]) + " is missing");
  }
}

const OptionSpec* CommandLine::find(std::string_view name) const {
  for (const OptionSpec& option : command_.options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

std::optional<std::string> CommandLine::value(std::string_view option) const {
  for (const auto& [name, value] : given_) {
    if (name == option) return value;
  }
  return std::nullopt;
}

std::optional<std::string> CommandLine::required(std::string_view option) {
  std::optional<std::string> given = value(option);
  if (!given) refuse(std::string(option) + " is required");
  return given;
}

bool CommandLine::flag(std::string_view option) const { return value(option).has_value(); }

std::optional<long long> CommandLine::number(std::string_view option, long long min,
                                             long long max) {
  const std::optional<std::string> text = value(option);
  if (!text) return std::nullopt;
  // A minus sign is accepted only when min is negative, so with min 1 "-1" fails at parsing rather
  // than at the range check.
  const std::optional<long long> number = wholeNumber<long long>(*text, min < 0);
  if (number && *number >= min && *number <= max) return number;
  refuse(std::string(option) + " takes a whole number from " + std::to_string(min) + " to " +
         std::to_string(max));
  return std::nullopt;
}

std::optional<unsigned long long> CommandLine::seed(std::string_view option) {
  const std::optional<std::string> text = value(option);
  if (!text) return std::nullopt;
  const auto number = wholeNumber<unsigned long long>(*text);
  if (!number) refuse(std::string(option) + " takes a whole number");
  return number;
}

void CommandLine::refuse(std::string reason) {
  // Later refusals are dropped, so error() always holds the first problem met.
  if (error_.empty()) error_ = std::move(reason);
}

int CommandLine::usageError() const {
  std::fprintf(stderr, "velmora-cli %.*s: %s\nusage: velmora-cli %.*s %.*s\n",
               static_cast<int>(command_.name.size()), command_.name.data(), error_.c_str(),
               static_cast<int>(command_.name.size()), command_.name.data(),
               static_cast<int>(command_.usage.size()), command_.usage.data());
  return kExitUsage;
}

}  // namespace velmora::cli
