#pragma once
// The tip of the day: tips are the lines of a small text file shipped with
// the program, shown one per start, where the last one left off.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A tip longer than this is cut.
inline constexpr std::size_t kMaxTipLength = 1000;

struct NextTip {
  std::string text;      // the tip's bytes as the file holds them
  std::size_t next = 0;  // where the tip after it starts looking
};

// The first tip at or after `position` in the file's bytes: a line that does
// not start with a tab, a blank or ';' and is not empty. At the end of the
// file the search goes on from the start; a position past the end counts as
// the start. Nothing when the file holds no tip at all.
std::optional<NextTip> nextTip(std::string_view bytes, std::size_t position);

}  // namespace velmora
