#pragma once
// The text layer of the meet file: physical and logical lines, keys with their
// indices, token lists and '~' lists. The reader and the writer both use it so
// that what one writes the other reads.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_text.h"

namespace velmora {

// Physical lines hold at most this many bytes; longer ones are read in pieces.
inline constexpr std::size_t kPhysicalLineBytes = 254;
// The writer continues a line after this many characters with a backslash.
inline constexpr std::size_t kWrittenLineChars = 60;

// Reads the logical lines of a meet file held in memory. A Ctrl-Z byte ends
// the file, CR LF, LF and a CR alone each end a line, and an empty line ends
// the file.
class MeetLineReader {
 public:
  explicit MeetLineReader(std::string_view bytes);

  // The next logical line (continuations joined); false at the end of the file.
  bool next(std::string& line);

  // Bytes consumed so far, for progress.
  std::size_t position() const { return pos_; }
  std::size_t size() const { return bytes_.size(); }
  // The file's line number (from 1) of the last line returned by next().
  std::size_t lineNumber() const { return lineNumber_; }
  // Once reading has ended at an empty line or a Ctrl-Z: the line number of
  // the first line after it that holds anything; 0 when nothing follows.
  std::size_t unreadLine() const { return unreadLine_; }

 private:
  // The next physical line; false at the end of the file or at an empty line.
  bool nextPhysical(std::string_view& line);
  // Reading ends at byte `pos`, which starts line `lineNumber`.
  void endAt(std::size_t pos, std::size_t lineNumber);

  std::string_view bytes_;  // up to a Ctrl-Z
  std::string_view all_;    // the whole file
  std::size_t pos_ = 0;
  std::string_view pending_;  // the rest of a line longer than a physical line
  bool ended_ = false;
  std::size_t physicalLine_ = 0;
  std::size_t lineNumber_ = 0;
  std::size_t unreadLine_ = 0;
};

// A logical line split at its first '=' into a lower-cased key, an optional
// trailing index and the value.
// The value is a view into the line, valid while the line is.
struct KeyLine {
  std::string key;
  std::string_view value;
  int index = -1;  // -1 when the key carries none
};

// indexDigits is 2 in [param] and event sections, 1 in [entrant].
KeyLine splitKeyLine(std::string_view line, int indexDigits);

// Token lists: tokens separated by blanks; in a written token a blank is '_'
// and an empty token is "?". No line of a meet file needs more than a couple
// of dozen tokens; the list keeps that many views and drops the rest.
class TokenList {
 public:
  static constexpr std::size_t kCapacity = 24;

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  std::string_view operator[](std::size_t i) const { return tokens_[i]; }
  const std::string_view* begin() const { return tokens_.data(); }
  const std::string_view* end() const { return tokens_.data() + count_; }
  void push(std::string_view token) {
    if (count_ < kCapacity) tokens_[count_++] = token;
  }
  void eraseAt(std::size_t i);

 private:
  std::array<std::string_view, kCapacity> tokens_{};
  std::size_t count_ = 0;
};

TokenList splitTokens(std::string_view value);
// Appends a token of a space-separated line: blanks become '_', an empty
// text "?".
void appendToken(std::string& out, std::string_view text);
// Ends a token whose parts were appended to `out` from `start` on: blanks
// become '_', and an empty token is written as `empty`.
void closeToken(std::string& out, std::size_t start, char empty);
// Appends a whole number in place: a full meet writes some forty thousand.
void appendInt(std::string& out, long long value);

// '~' lists: every item is followed by '~'. Reading gives the items before the
// last '~' (and a last item without '~', when there is one).
std::vector<std::string_view> splitList(std::string_view value);

// Appends "key=value" as written lines: at most 60 characters each, every
// line but the last ending in a backslash; lines end with CR LF. Backslashes
// at the very end of the value are left out: they would join the next line.
// An empty value writes nothing.
void appendWrittenLine(std::string& out, std::string_view key, std::string_view value);
// Appends a header or other line without '='.
void appendBareLine(std::string& out, std::string_view line);

// "%f" of a double, as the file writes it.
std::string formatFileDouble(double value);
// A decimal value of the file, kept to the six decimals the file writes, so
// that it reads back the same from the saved file.
double parseFileDouble(std::string_view text);

}  // namespace velmora
