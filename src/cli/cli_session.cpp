#include "cli/cli_session.h"

#include <cstdio>
#include <string>

#include "core/cp1252.h"
#include "document/meet_file.h"
#include "model/meet.h"

namespace velmora::cli {

CliSession::CliSession() : ctx(prompter, clock) { resetMeet(meet, ctx.settings); }

bool CliSession::open(const std::string& path) {
  ReadResult read;
  if (!loadMeetFile(ctx, path, meet, {}, &read)) return false;
  if (read.complete()) return true;
  // What was read is not the meet the file holds: no command may act on it,
  // least of all write it over the file.
  fail(path + " was read only in part (reading stopped at line " + std::to_string(read.line) + ")");
  return false;
}

OptionList::OptionList(const Args& args) {
  bool literal = false;
  for (const std::string& arg : args) {
    if (!literal && arg == "--") {
      literal = true;
      continue;
    }
    (literal ? literal_ : args_).push_back(arg);
  }
}

Args OptionList::rest() const {
  Args all = args_;
  all.insert(all.end(), literal_.begin(), literal_.end());
  return all;
}

std::optional<std::string> OptionList::take(std::string_view name) {
  for (std::size_t i = 0; i + 1 < args_.size(); ++i) {
    if (args_[i] == name) {
      std::string value = args_[i + 1];
      args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(i),
                  args_.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      return value;
    }
  }
  return std::nullopt;
}

bool OptionList::takeFlag(std::string_view name) {
  for (std::size_t i = 0; i < args_.size(); ++i) {
    if (args_[i] == name) {
      args_.erase(args_.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  return false;
}

std::optional<std::string> OptionList::unknownOption() const {
  for (const std::string& arg : args_) {
    if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') return arg;
  }
  return std::nullopt;
}

void printLine(const std::string& cp1252Text) {
  const std::string text = cp1252ToUtf8(cp1252Text);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace velmora::cli
