#pragma once
// How values look in the results documents the associations receive, and the
// names their files get.

#include <string>
#include <string_view>

namespace velmora {

// A Windows-1252 text as XML character data in UTF-8: accents folded and '<'
// and '>' turned into parentheses as the associations' systems have always
// received them, then '&' and both quotes escaped and every other letter
// converted to UTF-8. Control characters, which XML cannot carry, become
// blanks.
std::string xmlText(std::string_view cp1252);

// A result as the documents write it: 0 for 0 or less, otherwise three
// decimals without trailing zeros ("25.5", "30").
std::string resultText(double value);

// A file name built from user text, reduced to one harmless name: no folder
// separators, no "..", no characters the file systems refuse.
std::string safeFileName(std::string_view name);

}  // namespace velmora
