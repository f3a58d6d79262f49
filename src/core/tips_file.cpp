#include "core/tips_file.h"

#include <algorithm>

namespace velmora {
namespace {

bool isComment(char first) { return first == '\t' || first == ' ' || first == ';'; }

// The tip of the line starting at `start`, if the line is one.
std::optional<NextTip> tipAt(std::string_view bytes, std::size_t start) {
  std::size_t end = bytes.find('\n', start);
  const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
  if (end == std::string_view::npos) end = bytes.size();
  if (end > start && bytes[end - 1] == '\r') --end;
  if (end == start || isComment(bytes[start])) return NextTip{{}, next};
  const std::size_t length = std::min(end - start, kMaxTipLength);
  return NextTip{std::string(bytes.substr(start, length)), next};
}

}  // namespace

std::optional<NextTip> nextTip(std::string_view bytes, std::size_t position) {
  if (position >= bytes.size()) position = 0;
  // A position inside a line (a file edited without a new time stamp) goes
  // on at the next line, never at the tail of a line.
  if (position > 0 && bytes[position - 1] != '\n') {
    const std::size_t newline = bytes.find('\n', position);
    position = newline == std::string_view::npos ? bytes.size() : newline + 1;
  }
  // Lines from the position to the end, then from the start up to it: each
  // line is looked at once.
  std::size_t at = position;
  bool wrapped = false;
  while (true) {
    if (at >= bytes.size()) {
      if (wrapped || position == 0) return std::nullopt;
      wrapped = true;
      at = 0;
    }
    if (wrapped && at >= position) return std::nullopt;
    std::optional<NextTip> line = tipAt(bytes, at);
    if (!line->text.empty()) return line;
    at = line->next;
  }
}

}  // namespace velmora
