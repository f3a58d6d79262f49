#pragma once
// Small text helpers of the event options pages. Windows-1252.

#include <string>
#include <string_view>

namespace velmora {

// Without leading and trailing blanks and tabs.
std::string trimmed(std::string_view text);

// Trimmed and in capitals, as identifiers and nation codes are stored.
std::string upperTrimmed(std::string_view text);

// The text with the meet file's item separator '~' replaced by '-', so a
// typed text cannot split the line it is stored in.
std::string withoutItemSeparator(std::string_view text);

}  // namespace velmora
