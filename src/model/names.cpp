#include "model/names.h"

#include <algorithm>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/official_lookup.h"

namespace velmora {
namespace {

// Accented letters and their plain partners, position by position.
constexpr std::string_view kFoldFrom =
    "\xE0\xE2\xE7\xE9\xE8\xEA\xEB\xEF\xEE\xF4\xF9\xFB\xFC\xFF"
    "\xC0\xC2\xC7\xC9\xC8\xCA\xCB\xCF\xCE\xD4\xD9\xDB\xDC<>";
constexpr std::string_view kFoldTo = "aaceeeeiiouuuyAACEEEEIIOUUU()";
static_assert(kFoldFrom.size() == kFoldTo.size());

// Sound codes of the letters A to Z.
constexpr std::string_view kSoundCodes = "01230120022455012623010202";

bool isAsciiAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isAscii(char c) { return static_cast<unsigned char>(c) < 128; }

char foldChar(char c) {
  const std::size_t at = kFoldFrom.find(c);
  return at == std::string_view::npos ? c : kFoldTo[at];
}

// The shared pass of names and locations. `surname` is on until the first
// comma; a location has no surname part.
std::string normalForm(std::string_view text, bool surname) {
  std::string out;
  out.reserve(text.size());
  char previous = '.';
  for (char c : text) {
    if (c == '_') c = ' ';
    const bool wordStart = isAscii(previous) && !isAsciiAlnum(previous);
    if (c == ' ') {
      // Leading, repeated and post-punctuation blanks are dropped.
      if (!wordStart) {
        out += ' ';
        previous = ' ';
      }
      continue;
    }
    const char written = wordStart || surname ? toUpper1252(c) : toLower1252(c);
    out += written;
    previous = written;
    if (c == ',') surname = false;
  }
  // A trailing blank would make "SMITH,John " a different person.
  while (!out.empty() && out.back() == ' ') out.pop_back();
  // Short texts are codes ("NY", "BC"); measured after the blanks went, so that
  // a second pass changes nothing.
  if (out.size() <= 3) return upper1252(out);
  if (out[0] == 'M' && out[1] == 'c') out[2] = toUpper1252(out[2]);
  return out;
}

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Removes the first `open` ... `close` group from the text and returns what it
// enclosed. A group left open runs to the end of the text.
std::string takeEnclosed(std::string& text, char open, char close) {
  const auto start = text.find(open);
  if (start == std::string::npos) return {};
  const auto end = text.find(close, start + 1);
  const std::string inner =
      text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
  text.erase(start, end == std::string::npos ? std::string::npos : end - start + 1);
  return inner;
}

// Drops the characters that would open a group in the wrong place when the
// normal form is read again, so that a second pass changes nothing.
std::string withoutAny(std::string text, std::string_view drop) {
  std::erase_if(text, [drop](char c) { return drop.find(c) != std::string_view::npos; });
  return text;
}

int compareBytes(const std::string& a, const std::string& b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

std::string normalizeName(std::string_view text) { return normalForm(text, true); }

std::string swapToSurnameFirst(std::string_view text) {
  // Stray blanks at the ends must not decide where the surname is.
  const std::string_view core = trimBlanks(text);
  if (core.find(',') != std::string_view::npos) return std::string(text);
  const auto blank = core.find(' ');
  if (blank == std::string_view::npos) return std::string(text);
  return std::string(core.substr(blank + 1)) + "," + std::string(core.substr(0, blank));
}

std::string normalizeLocation(std::string_view text) {
  return normalForm(text.substr(0, kLocationLength), false);
}

OfficialEntry splitOfficialEntry(std::string_view text) {
  OfficialEntry entry;
  std::string rest(text);
  const std::string typedNumber = takeEnclosed(rest, '{', '}');
  entry.nation = std::string(trimBlanks(withoutAny(takeEnclosed(rest, '[', ']'), "{")));
  entry.remark = std::string(trimBlanks(withoutAny(takeEnclosed(rest, '(', ')'), "[{")));
  entry.number = std::string(trimBlanks(typedNumber));

  // What is left is the name; a bracket still in it opens nothing.
  rest = withoutAny(std::move(rest), "([{");
  std::replace(rest.begin(), rest.end(), '_', ' ');
  const std::string_view core = trimBlanks(rest);
  std::string_view surname = core;
  std::string_view given;
  if (const auto comma = core.find(','); comma != std::string_view::npos) {
    surname = core.substr(0, comma);
    given = core.substr(comma + 1);
  } else if (const auto blank = core.find(' '); blank != std::string_view::npos) {
    given = core.substr(0, blank);
    surname = core.substr(blank + 1);
  }
  entry.surname = trimBlanks(surname);
  entry.given = trimBlanks(given);
  return entry;
}

std::string normalizeOfficialName(const ProgramContext& ctx, std::string_view text) {
  const OfficialEntry entry = splitOfficialEntry(text);
  const std::string name =
      normalizeName(entry.given.empty() ? entry.surname : entry.surname + "," + entry.given);
  std::string out = name;
  // Without a comma, reading "VAN DER BERG" again would take VAN for a given
  // name.
  if (entry.given.empty() && name.find(' ') != std::string::npos) out += ",";

  std::string number = entry.number;
  if (number.empty() && !name.empty() && ctx.officials != nullptr) {
    number = trimBlanks(withoutAny(ctx.officials->officialNumber(name), "}"));
  }
  if (!entry.remark.empty()) out += " (" + entry.remark + ")";
  if (!entry.nation.empty()) out += " [" + entry.nation + "]";
  if (!number.empty()) out += " {" + number + "}";
  return out;
}

std::string foldAccents(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = foldChar(c);
  return out;
}

int compareNames(std::string_view a, std::string_view b) {
  return compareBytes(lower1252(foldAccents(a)), lower1252(foldAccents(b)));
}

int compareNamesCaseSensitive(std::string_view a, std::string_view b) {
  return compareBytes(foldAccents(a), foldAccents(b));
}

std::string phoneticKey(std::string_view text) {
  std::string key = "?000";
  std::size_t filled = 0;
  char previousCode = '0';
  for (char c : text) {
    if (filled == key.size()) break;
    if (!isAscii(c)) c = foldChar(c);
    if (!isLetter1252(c)) continue;
    const char upper = toUpper1252(c);
    // Letters beyond A..Z that folding leaves (ñ, ö, ß...) sound like vowels
    // here: they are not coded but they separate two equal codes.
    const char code = upper >= 'A' && upper <= 'Z' ? kSoundCodes[upper - 'A'] : '0';
    if (filled == 0) {
      key[filled++] = upper;
    } else if (code != '0' && code != previousCode) {
      key[filled++] = code;
    }
    previousCode = code;
  }
  return key;
}

}  // namespace velmora
