#include "document/meet_file_text.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "core/cp1252.h"
#include "core/decimal_text.h"

namespace velmora {

// --- lines ------------------------------------------------------------------------

MeetLineReader::MeetLineReader(std::string_view bytes) : bytes_(bytes) {
  // Ctrl-Z marks the end of the file wherever it stands.
  const std::size_t eof = bytes_.find('\x1A');
  if (eof != std::string_view::npos) bytes_ = bytes_.substr(0, eof);
}

bool MeetLineReader::nextPhysical(std::string_view& line) {
  if (ended_) return false;
  if (pending_.empty()) {
    if (pos_ >= bytes_.size()) {
      ended_ = true;
      return false;
    }
    std::size_t end = bytes_.find('\n', pos_);
    const bool terminated = end != std::string_view::npos;
    if (!terminated) end = bytes_.size();
    std::string_view raw = bytes_.substr(pos_, end - pos_);
    pos_ = terminated ? end + 1 : end;
    if (terminated && !raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (raw.empty()) {
      ended_ = true;
      return false;
    }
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
  while (!value.empty() && value.back() == '\\') value.remove_suffix(1);
  if (value.empty()) return;
  const std::size_t start = out.size();
  out.append(key);
  out += '=';
  out.append(value);
  // A continuation after every 60 characters that are followed by more.
  for (std::size_t at = start + kWrittenLineChars; at < out.size(); at += kWrittenLineChars + 3) {
    out.insert(at, "\\\r\n");
  }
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

}  // namespace velmora
