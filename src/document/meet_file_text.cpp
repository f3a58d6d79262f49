#include "document/meet_file_text.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "core/cp1252.h"
#include "core/decimal_text.h"
#include "core/text_clean.h"

namespace velmora {

// --- lines ------------------------------------------------------------------------

MeetLineReader::MeetLineReader(std::string_view bytes) : bytes_(bytes), all_(bytes) {
  // Ctrl-Z marks the end of the file wherever it stands.
  const std::size_t eof = bytes_.find('\x1A');
  if (eof != std::string_view::npos) bytes_ = bytes_.substr(0, eof);
}

namespace {

// Blank lines, line ends and the Ctrl-Z padding of old files say nothing.
bool onlySpacing(std::string_view rest) {
  return rest.find_first_not_of(" \t\r\n\x1A") == std::string_view::npos;
}

}  // namespace

void MeetLineReader::endAt(std::size_t pos, std::size_t lineNumber) {
  ended_ = true;
  if (!onlySpacing(all_.substr(std::min(pos, all_.size())))) {
    // The first line that holds something: blank lines before it are skipped.
    std::size_t at = pos;
    std::size_t number = lineNumber;
    while (at < all_.size() && (all_[at] == '\r' || all_[at] == '\n' || all_[at] == '\x1A')) {
      if (all_[at] == '\n' ||
          (all_[at] == '\r' && (at + 1 >= all_.size() || all_[at + 1] != '\n'))) {
        ++number;
      }
      ++at;
    }
    unreadLine_ = number;
  }
}

bool MeetLineReader::nextPhysical(std::string_view& line) {
  if (ended_) return false;
  if (pending_.empty()) {
    if (pos_ >= bytes_.size()) {
      // A Ctrl-Z in the middle of a line leaves the rest of that line unread.
      const bool midLine = pos_ > 0 && bytes_[pos_ - 1] != '\n' && bytes_[pos_ - 1] != '\r';
      endAt(bytes_.size(), midLine ? physicalLine_ : physicalLine_ + 1);
      return false;
    }
    // CR LF, LF and a CR alone each end a line.
    // Two memchr scans: find_first_of would test every byte against the set.
    std::size_t end = bytes_.find('\n', pos_);
    const std::size_t cr =
        bytes_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_)
            .find('\r');
    if (cr != std::string_view::npos) end = pos_ + cr;
    const bool terminated = end != std::string_view::npos;
    if (!terminated) end = bytes_.size();
    const std::string_view raw = bytes_.substr(pos_, end - pos_);
    std::size_t next = end;
    if (terminated)
      next += bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? 2 : 1;
    ++physicalLine_;
    if (raw.empty()) {
      endAt(next, physicalLine_ + 1);
      return false;
    }
    pos_ = next;
    pending_ = raw;
  }
  const std::size_t take = std::min(pending_.size(), kPhysicalLineBytes);
  line = pending_.substr(0, take);
  pending_.remove_prefix(take);
  return true;
}

bool MeetLineReader::next(std::string& line) {
  std::string_view piece;
  if (!nextPhysical(piece)) return false;
  lineNumber_ = physicalLine_;
  line.assign(piece);
  while (!line.empty() && line.back() == '\\') {
    line.pop_back();
    if (!nextPhysical(piece)) break;
    line.append(piece);
  }
  return true;
}

// --- keys -------------------------------------------------------------------------

KeyLine splitKeyLine(std::string_view line, int indexDigits) {
  KeyLine out;
  const std::size_t eq = line.find('=');
  std::string_view key = line.substr(0, eq);
  if (eq != std::string_view::npos) out.value = line.substr(eq + 1);
  if (!out.value.empty() && !key.empty() && isAsciiDigit(key.back())) {
    out.index = key.back() - '0';
    key.remove_suffix(1);
    if (indexDigits >= 2 && !key.empty() && isAsciiDigit(key.back())) {
      out.index += (key.back() - '0') * 10;
      key.remove_suffix(1);
    }
  }
  out.key = lower1252(key);
  return out;
}

// --- token lists ------------------------------------------------------------------

void TokenList::eraseAt(std::size_t i) {
  if (i >= count_) return;
  for (std::size_t k = i + 1; k < count_; ++k) tokens_[k - 1] = tokens_[k];
  --count_;
}

TokenList splitTokens(std::string_view value) {
  TokenList tokens;
  std::size_t i = 0;
  while (i < value.size()) {
    while (i < value.size() && (value[i] == ' ' || value[i] == '\n' || value[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < value.size() && value[i] != ' ' && value[i] != '\n' && value[i] != '\r') ++i;
    if (i > start) tokens.push(value.substr(start, i - start));
  }
  return tokens;
}

void appendToken(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.append(text);
  closeToken(out, start, '?');
}

void closeToken(std::string& out, std::size_t start, char empty) {
  if (out.size() == start) {
    out += empty;
    return;
  }
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), ' ', '_');
}

void appendInt(std::string& out, long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

std::vector<std::string_view> splitList(std::string_view value) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  while (start < value.size()) {
    const std::size_t tilde = value.find('~', start);
    if (tilde == std::string_view::npos) {
      items.push_back(value.substr(start));
      break;
    }
    items.push_back(value.substr(start, tilde - start));
    start = tilde + 1;
  }
  return items;
}

// --- writing ----------------------------------------------------------------------

void appendWrittenLine(std::string& out, std::string_view key, std::string_view value) {
  // A line that ends in a backslash continues on the next one, so a value
  // ending in a backslash would swallow the line after it. Such a backslash
  // cannot be written; it is left out.
  // A line break or Ctrl-Z in a value would end the line or the file: they
  // are never written (text entering the meet loses them already).
  std::string clean;
  if (std::any_of(value.begin(), value.end(),
                  [](char c) { return c == '\r' || c == '\n' || c == '\x1A'; })) {
    clean = withoutLineBreaks(value);
    value = clean;
  }
  while (!value.empty() && value.back() == '\\') value.remove_suffix(1);
  if (value.empty()) return;
  // A continuation after every 60 characters that are followed by more; the
  // key counts in the first line. Appended piece by piece, so a long value
  // costs its length and no more.
  out.reserve(out.size() + key.size() + value.size() + 3 + (key.size() + value.size()) / 20);
  out.append(key);
  out += '=';
  std::size_t room =
      kWrittenLineChars > key.size() + 1 ? kWrittenLineChars - key.size() - 1 : kWrittenLineChars;
  while (value.size() > room) {
    out.append(value.substr(0, room));
    out += "\\\r\n";
    value.remove_prefix(room);
    room = kWrittenLineChars;
  }
  out.append(value);
  out += "\r\n";
}

void appendBareLine(std::string& out, std::string_view line) {
  out.append(line);
  out += "\r\n";
}

// --- numbers ----------------------------------------------------------------------

std::string formatFileDouble(double value) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  if (result.ec != std::errc()) return "0.000000";
  return std::string(buffer, result.ptr);
}

double parseFileDouble(std::string_view text) {
  return parseDouble(formatFileDouble(parseDouble(text)));
}

}  // namespace velmora
