/*
 * Trims, capitalises and strips the item separator from text typed on the event options pages.
 */
#include "structure/event_text.h"

#include <algorithm>

#include "core/cp1252.h"

namespace velmora {

std::string trimmed(std::string_view text) {
  // Only spaces and tabs count as blanks; other characters, such as line breaks, are kept.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string upperTrimmed(std::string_view text) {
  std::string out = trimmed(text);
  // Each byte is capitalised by toUpper1252 on its own, as a Windows-1252 character.
  std::transform(out.begin(), out.end(), out.begin(), toUpper1252);
  return out;
}

std::string withoutItemSeparator(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '~', '-');
  return out;
}

}  // namespace velmora
