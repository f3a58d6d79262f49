#pragma once
// Checks and clean-ups of text that arrives from outside: whether bytes are
// UTF-8, and text made safe to store in the meet.

#include <string>
#include <string_view>

namespace velmora {

// Well-formed UTF-8: no stray continuation bytes, overlong forms or
// surrogates. Plain ASCII is UTF-8 too.
bool isValidUtf8(std::string_view text);

// Text that is stored in the meet never holds a line break or Ctrl-Z: in the
// meet file either would end a line or the whole file.
std::string withoutLineBreaks(std::string_view text);

}  // namespace velmora
