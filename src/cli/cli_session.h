#pragma once
// What every velmora-cli command works with: a context that prints messages
// to standard error and takes their default answers, and one meet.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_command.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/stderr_prompter.h"
#include "model/meet_records.h"

namespace velmora::cli {

struct CliSession {
  CliSession();

  StderrPrompter prompter;
  SystemClock clock;
  ProgramContext ctx;
  Meet meet;

  // Reads a meet file into the fresh meet; false, said on standard error, when
  // it could not be opened or was read only in part.
  bool open(const std::string& path);
};

// Simple option parsing: "--name value" pairs and flags, the rest positional.
// Options are looked for before a "--"; what follows it is taken as it
// stands, so that an entry such as "--5" can be given.
class OptionList {
 public:
  explicit OptionList(const Args& args);
  // The value after --name, removed from the list; nullopt when absent.
  std::optional<std::string> take(std::string_view name);
  // True (and removed) when --name is present.
  bool takeFlag(std::string_view name);
  // What is left, the arguments after "--" included.
  Args rest() const;
  // The first option left that nobody took, if any.
  std::optional<std::string> unknownOption() const;

 private:
  Args args_;     // before "--"
  Args literal_;  // after "--"
};

// The whole text must be a number; no sign, no blanks.
template <typename Number>
std::optional<Number> wholeNumber(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  Number value{};
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, value);
  if (ec != std::errc() || ptr != end || (*text)[0] == '-') return std::nullopt;
  return value;
}

// Prints Windows-1252 text to standard output as UTF-8.
void printLine(const std::string& cp1252Text);

}  // namespace velmora::cli
