/*
 * Formats values for the results documents: text is escaped for XML and converted to UTF-8,
 * numbers get at most three decimals, and file names have unsafe characters replaced.
 */
#include "interchange/xml_text.h"

#include <cstdio>

#include "core/cp1252.h"
#include "model/names.h"

namespace velmora {

std::string xmlText(std::string_view cp1252) {
  std::string escaped;
  escaped.reserve(cp1252.size());
  // Escaping works on the Windows-1252 bytes after foldAccents, and the whole result is converted
  // to UTF-8 only at the end.
  for (const char c : foldAccents(cp1252)) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c; break;
    }
  }
  return cp1252ToUtf8(escaped);
}

std::string resultText(double value) {
  // Written as !(value > 0) so that NaN also gives "0".
  if (!(value > 0)) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text(buffer);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string safeFileName(std::string_view name) {
  std::string safe;
  safe.reserve(name.size());
  for (const char c : name) {
    const bool refused = static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
                         std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    // A dot after a dot would make "..", the folder above.
    const bool secondDot = c == '.' && !safe.empty() && safe.back() == '.';
    safe += refused || secondDot ? '_' : c;
  }
  // An empty name or a lone dot becomes "_".
  if (safe.empty() || safe == ".") safe.assign(1, '_');
  return safe;
}

}  // namespace velmora
