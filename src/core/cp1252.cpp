/*
 * Converts text between Windows-1252 and UTF-8 and maps letter case within that code page, one
 * byte at a time. Decoding sends each byte through codePointOf, which uses the 32-entry table only
 * for 0x80..0x9F, and appendUtf8 writes the code point. Encoding parses each UTF-8 sequence and
 * maps it back through byteOf, writing '?' where that fails. The case helpers work on single
 * bytes, and the string forms apply them to a copy, so the length never changes.
 */
#include "core/cp1252.h"

#include <array>
#include <cstdint>

namespace velmora {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Every byte outside 0x80..0x9F is its own code point, so 0xE9 gives 0xE9.
char32_t codePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// Returns -1 when the code point has no Windows-1252 byte.
int byteOf(char32_t cp) {
  // Outside 0x80..0x9F the mapping is the identity. Inside it, the table is searched linearly.
  // Entries equal to their own byte, such as 0x0081, let those bytes round-trip as well.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Three bytes at most are needed, because every code point that codePointOf yields is below
// 0x10000. For example, 0xE9 becomes 0xC3 (0xC0 | 3) followed by 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // For example, 0x20AC gives 0xE2, 0x82 and 0xAC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  // This leaves room for about one multi-byte character in eight; longer output just reallocates.
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (char c : cp1252) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // length stays 0 for a stray continuation byte (0x80..0xBF) or a lead byte of 0xF8 or above,
    // and the sequence then counts as malformed.
    int length = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      length = 1;
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      cp = lead & 0x07;
    }
    // A sequence is malformed if the end of the text cuts it off, or if a continuation byte lacks
    // the 10xxxxxx form.
    bool valid = length > 0 && i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto cont = static_cast<unsigned char>(utf8[i + k]);
      if ((cont & 0xC0) != 0x80) {
        valid = false;
      } else {
        cp = (cp << 6) | (cont & 0x3F);
      }
    }
    if (!valid) {
      // Only the lead byte is consumed, so the next byte starts afresh. A truncated sequence at
      // the end therefore yields one '?' per byte.
      out += '?';
      ++i;
      continue;
    }
    // Four-byte sequences decode above 0xFFFF and so have no byte here. For example, C3 A9 gives
    // (0x03 << 6) | 0x29 = 0xE9, written as byte 0xE9.
    const int byte = byteOf(cp);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

char toUpper1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  // Bytes 0xE0..0xFE map down by 32 to 0xC0..0xDE, except 0xF7, which stays unchanged. The other
  // case pairs sit in 0x80..0x9F and are listed below.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  switch (b) {
    case 0x9A: return static_cast<char>(0x8A);  // s caron
    case 0x9C: return static_cast<char>(0x8C);  // oe
    case 0x9E: return static_cast<char>(0x8E);  // z caron
    case 0xFF: return static_cast<char>(0x9F);  // y diaeresis
    default: return c;
  }
}

char toLower1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  // This mirrors toUpper1252: bytes 0xC0..0xDE map up by 32, except 0xD7.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  switch (b) {
    case 0x8A: return static_cast<char>(0x9A);
    case 0x8C: return static_cast<char>(0x9C);
    case 0x8E: return static_cast<char>(0x9E);
    case 0x9F: return static_cast<char>(0xFF);
    default: return c;
  }
}

bool isLetter1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) return true;
  // These bytes change under neither case mapping but still count as letters. Every other letter
  // is found because one of the mappings changes it.
  if (b == 0x83 || b == 0xAA || b == 0xB5 || b == 0xBA || b == 0xDF) return true;
  return toUpper1252(c) != c || toLower1252(c) != c;
}

std::string upper1252(std::string_view text) {
  std::string out(text);
  // Each byte of the copy is mapped in place, so the output has the input's length.
  for (char& c : out) c = toUpper1252(c);
  return out;
}

std::string lower1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = toLower1252(c);
  return out;
}

}  // namespace velmora
