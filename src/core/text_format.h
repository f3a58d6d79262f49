#pragma once
// printf-style formatting into a std::string. The message catalog's texts carry
// C conversions ("%i", "%5.2f", "%s") that users and printed sheets know, so the
// catalog text is the format and the values are passed separately - never user
// text as the format.

#include <string>
#include <type_traits>

namespace velmora {

std::string formatPrintf(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Same, for formats that are not literals (catalog texts). The caller must pass
// arguments that match the conversions; the catalog test checks that English
// and French texts of one message carry the same conversions.
std::string formatRuntimeC(const char* format, ...);

template <class... Args>
std::string formatRuntime(const std::string& format, Args... args) {
  static_assert(((std::is_arithmetic_v<Args> || std::is_pointer_v<Args>)&&...),
                "printf arguments are numbers or C strings");
  return formatRuntimeC(format.c_str(), args...);
}

// The conversions of a printf format in order ("%i%5.2f" gives "if"); "%%" is skipped.
std::string printfConversions(const std::string& format);

}  // namespace velmora
