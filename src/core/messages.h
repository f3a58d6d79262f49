#pragma once
// The message catalog: every user-visible text, in English and French, asked
// for by name. Each subsystem keeps its own list of messages in a .def file
// (one VELMORA_MESSAGE(Name, "English", "French") per line); this header
// gathers them into one enumeration so that a missing text is a test failure,
// not a surprise in front of a competition secretary.
//
// The .def files are UTF-8 source; texts are handed out in Windows-1252, the
// encoding of the meet model, so they can be joined with names from the meet.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

enum class Language : std::uint8_t { English, French };

enum class MsgId : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "core/all_messages.def"
#undef VELMORA_MESSAGE
};

inline constexpr std::size_t kMessageCount = 0
#define VELMORA_MESSAGE(name, english, french) +1
#include "core/all_messages.def"
#undef VELMORA_MESSAGE
    ;

// The text of a message in the given language, Windows-1252.
const std::string& messageText(MsgId id, Language language);

// The message's name as written in the catalog, for diagnostics and tests.
std::string_view messageName(MsgId id);

}  // namespace velmora
