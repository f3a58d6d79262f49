#pragma once
// The one reader of velmora-cli's command lines: every command declares its
// options and arguments, and this checks them the same way for all.
//
// "--name value" and "--name=value" give an option its value; a flag stands
// alone. After "--" everything is an argument, so an entry such as "--5" can
// be given. "--help" anywhere before "--" asks for the command's help.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/cli_command.h"

namespace velmora::cli {

class CommandLine {
 public:
  CommandLine(const Command& command, const Args& args);

  const Command& command() const { return command_; }
  bool helpAsked() const { return help_; }

  // The first usage error found, empty when none: "unknown option --x",
  // "--event needs a value", "--event given twice", "too many arguments",
  // "MEET.vlm is missing".
  const std::string& error() const { return error_; }

  // The arguments that are not options, in order; as many as the command
  // declares once error() is empty.
  const std::string& argument(std::size_t index) const { return arguments_[index]; }

  std::optional<std::string> value(std::string_view option) const;
  // Every option given, in the order given, with its value ("" for a flag).
  const std::vector<std::pair<std::string, std::string>>& given() const { return given_; }
  bool flag(std::string_view option) const;
  // The value of an option the command cannot do without; when it is absent
  // the usage error "--out is required".
  std::optional<std::string> required(std::string_view option);

  // The option's value as a whole number from min to max; nullopt when the
  // option is absent. Any other value ("1.5", "+2", "7 ") is a usage error:
  // "--run takes a whole number from 1 to 9".
  std::optional<long long> number(std::string_view option, long long min, long long max);
  // The same for a seed: any whole number that fits 64 bits without a sign.
  std::optional<unsigned long long> seed(std::string_view option);

  // Records a usage error; the first one stands.
  void refuse(std::string reason);

  // Prints "velmora-cli <command>: <error>" and the command's usage to
  // standard error; returns kExitUsage.
  int usageError() const;
  int usageError(std::string reason) {
    refuse(std::move(reason));
    return usageError();
  }

 private:
  const OptionSpec* find(std::string_view name) const;

  const Command& command_;
  std::vector<std::pair<std::string, std::string>> given_;  // option, value ("" for a flag)
  std::vector<std::string> arguments_;
  std::string error_;
  bool help_ = false;
};

// The whole text as a whole number of the type: digits only, with a leading
// minus sign only when the type is signed and `allowNegative`; nullopt
// otherwise, and when the number does not fit.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text, bool allowNegative = false) {
  if (text.empty() || (text[0] == '-' && !allowNegative)) return std::nullopt;
  Number value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace velmora::cli
