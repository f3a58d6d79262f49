#pragma once
// The status of a run, and of an event result: a run that did not end
// normally. A negative score value carries one of them (a DNF run scores -2),
// so every computation can take a value below 0 as "no score".

#include <optional>
#include <string_view>

namespace velmora {

enum class RunStatus : int {
  Ok = 0,
  Dns = -1,     // did not start
  Dnf = -2,     // did not finish
  Dsq = -3,     // disqualified
  NoShow = -4,  // no show
};

// The score value that carries a status (0 for Ok).
constexpr double statusScore(RunStatus status) { return static_cast<int>(status); }

// The status a score value carries: the nearest status for a value from
// -4.5 (exclusive) to -0.5, so a status may hold a small fraction (a carried
// qualifier result). Nothing for other values, NaN included. Every comparison
// of the rankings asks, so it is answered in place.
inline std::optional<RunStatus> statusCarriedBy(double value) {
  if (!(value <= -0.5 && value > -4.5)) return std::nullopt;
  // Nearest, halves away from zero: truncating value - 0.5 rounds a negative
  // value as lround does.
  return static_cast<RunStatus>(static_cast<int>(value - 0.5));
}

// The three-letter text, language-independent, that the meet file writes in
// brackets: "OKK", "DNS", "DNF", "DSQ", "NOS".
std::string_view statusText(RunStatus status);
// The status of a three-letter text; nothing for any other text.
std::optional<RunStatus> statusFromText(std::string_view text);

}  // namespace velmora
