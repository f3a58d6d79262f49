#pragma once
// Windows-1252 is the text encoding of the meet model and of every file the
// program reads or writes. The terminal and the desktop toolkit speak UTF-8;
// these helpers are the only crossing point.

#include <string>
#include <string_view>

namespace velmora {

// Every byte maps to a code point (the five bytes Windows-1252 leaves undefined
// map to the C1 controls of the same value), so this never loses text.
std::string cp1252ToUtf8(std::string_view cp1252);

// Characters outside Windows-1252, and malformed UTF-8 sequences, become '?'.
std::string utf8ToCp1252(std::string_view utf8);

// Case mapping and letter test of the Windows-1252 code page (ASCII included).
char toUpper1252(char c);
char toLower1252(char c);
bool isLetter1252(char c);
inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::string upper1252(std::string_view text);
std::string lower1252(std::string_view text);

}  // namespace velmora
