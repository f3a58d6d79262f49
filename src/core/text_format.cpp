/*
 * Does printf formatting into std::string: both public functions hand their arguments to vformat,
 * which tries a 256-byte stack buffer and formats again into an exact-size buffer when the text is
 * longer. printfConversions lists the conversion letters of a format so that catalog texts can be
 * compared.
 */
#include "core/text_format.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

std::string vformat(const char* format, va_list args) {
  va_list copy;
  // vsnprintf uses up a va_list, so the first attempt runs on a copy and the original stays usable
  // for the second attempt.
  va_copy(copy, args);
  char small[256];
  const int needed = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (needed < 0) return std::string();
  if (static_cast<std::size_t>(needed) < sizeof small) return std::string(small, needed);
  std::vector<char> big(static_cast<std::size_t>(needed) + 1);
  std::vsnprintf(big.data(), big.size(), format, args);
  return std::string(big.data(), static_cast<std::size_t>(needed));
}

}  // namespace

std::string formatPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = vformat(format, args);
  va_end(args);
  return out;
}

std::string formatRuntimeC(const char* format, ...) {
  va_list args;
  va_start(args, format);
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
  std::string out = vformat(format, args);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  va_end(args);
  return out;
}

std::string printfConversions(const std::string& format) {
  std::string kinds;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    std::size_t j = i + 1;
    if (j < format.size() && format[j] == '%') {
      i = j;
      continue;
    }
    // Flags, width, precision and the l and h length letters are skipped; the letter after them is
    // the conversion, so "%-5.2lf" gives "f".
    while (j < format.size() &&
           std::string_view("-+ #0123456789.lh").find(format[j]) != std::string_view::npos) {
      ++j;
    }
    if (j < format.size()) kinds += format[j];
    i = j;
  }
  return kinds;
}

}  // namespace velmora
