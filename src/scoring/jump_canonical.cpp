#include "scoring/jump_canonical.h"

#include <cctype>

#include "core/cp1252.h"
#include "scoring/jump_tables.h"

namespace velmora {
namespace {

bool containsAny(std::string_view text, std::string_view set) {
  return text.find_first_of(set) != text.npos;
}

// Mogul scorers often type the position or grab before the full; the tables
// read them after it.
void moveFullsFirst(std::string& code) {
  static constexpr std::string_view kSwaps[][2] = {
      {"pF", "Fp"}, {"GF", "FG"}, {"pf", "Fp"}, {"Gf", "FG"}, {"gf", "FG"}};
  // Every swap moves an F left, so the passes end; the bound is a safety net.
  for (std::size_t pass = 0; pass <= code.size(); ++pass) {
    bool changed = false;
    for (const auto& swap : kSwaps) {
      for (std::size_t at = code.find(swap[0]); at != std::string::npos;
           at = code.find(swap[0], at + 1)) {
        code.replace(at, 2, swap[1]);
        changed = true;
      }
    }
    if (!changed) return;
  }
}

// Twist letters ride on a maneuver; every other character is one.
bool isManeuver(char c) { return c != '-' && c != 'w'; }

bool hasRotation(std::string_view code) {
  for (char c : code) {
    if (jump::letterClass(c) == jump::LetterClass::Rotation || c == 'U') return true;
  }
  return false;
}

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The usual spelling of a code typed with the wrong case or order.
std::string rewrite(std::string code, bool mogul) {
  for (std::size_t at = code.find("AZ"); at != std::string::npos; at = code.find("AZ", at + 2)) {
    code.replace(at, 2, "Rz");
  }
  if (!containsAny(code, "HFL135790OC-GPW")) return code;

  for (char& c : code) {
    if (c == 'O') c = 'o';
  }
  if (code.find('g') != std::string::npos) {
    for (char& c : code) {
      if (c == 'G') c = 'g';
    }
  }
  if (mogul) {
    const bool rotation = hasRotation(code);
    int maneuvers = 0;
    for (char& c : code) {
      if (isManeuver(c)) ++maneuvers;
      if (c == 'P' && (rotation || maneuvers > 2)) c = 'p';
    }
  } else {
    // A kosak after a pike or tuck, unless that pike or tuck opens the code.
    for (std::size_t i = 2; i < code.size(); ++i) {
      if (code[i] == 'K' && jump::isOneOf(code[i - 1], "PT")) code[i] = 'k';
    }
  }

  // The first maneuver: a direction typed in capitals, or a lone L (a
  // lateral) that needs its position.
  const std::size_t first = code.find_first_not_of("-w");
  if (first != std::string::npos) {
    const char c0 = code[first];
    const char c1 = first + 1 < code.size() ? code[first + 1] : '\0';
    const bool needsPosition = c0 == 'L' && !jump::isOneOf(c1, "LTPFHR");
    if ((jump::isOneOf(c0, "LSBFR") && containsAny(code, "HFL")) ||
        (jump::isOneOf(c0, "LBF") && jump::isOneOf(c1, "LTPFHR"))) {
      code[first] = lower(c0);
    }
    if (needsPosition) code.insert(first + 1, 1, 'P');
  }

  // Off-axis is written after the rotation it tilts.
  for (std::size_t i = 0; i + 1 < code.size(); ++i) {
    if (code[i] != 'o' || !isAsciiDigit(code[i + 1])) continue;
    const std::size_t digits =
        (code[i + 1] == '1' && i + 2 < code.size() && isAsciiDigit(code[i + 2])) ? 2 : 1;
    code.erase(i, 1);
    code.insert(i + digits, 1, 'o');
    i += digits;
  }

  int maneuvers = 0;
  for (char& c : code) {
    if (isManeuver(c)) ++maneuvers;
    if (c == 'L' && maneuvers > 2) c = 'l';
  }
  return code;
}

std::string canonicalOne(std::string_view typed, const JumpModes& modes, char sex) {
  std::string code = withoutBlanksAndSlashes(typed);
  if (modes.mogul) moveFullsFirst(code);
  if (code.empty() || EvaluateJumpCode(code, modes, sex).dd != 0) return code;
  if (code == "bPp" || code == "bLp") return code;
  std::string rewritten = rewrite(code, modes.mogul);
  // A p written in by the rewrite may land before a full; put it after, as
  // for typed codes, so the canonical code stays canonical.
  if (modes.mogul) moveFullsFirst(rewritten);
  if (EvaluateJumpCode(rewritten, modes, sex).dd != 0) return rewritten;
  return code;
}

}  // namespace

std::string withoutBlanksAndSlashes(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\t') out += c;
  }
  const std::size_t first = out.find_first_not_of('/');
  if (first == std::string::npos) return {};
  const std::size_t last = out.find_last_not_of('/');
  return out.substr(first, last - first + 1);
}

std::string CanonicalJumpCode(std::string_view typed, const JumpModes& modes, char sex) {
  const std::string text = withoutBlanksAndSlashes(typed);
  const std::size_t slash = text.find('/');
  if (!modes.mogul || slash == std::string::npos) return canonicalOne(text, modes, sex);
  const std::string first = canonicalOne(std::string_view(text).substr(0, slash), modes, sex);
  const std::string second = canonicalOne(std::string_view(text).substr(slash + 1), modes, sex);
  if (second.empty()) return first;
  return first + "/" + second;
}

}  // namespace velmora
