/*
 * Builds each layer's message table once and answers lookups by index. The constructor converts
 * every English and French text from UTF-8 to Windows-1252 up front, so a lookup only indexes the
 * vector.
 */
#include "core/messages.h"

#include "core/cp1252.h"

namespace velmora {

MessageTable::MessageTable(std::string_view layer, std::initializer_list<Source> sources)
    : layer_(layer) {
  entries_.reserve(sources.size());
  for (const Source& source : sources) {
    entries_.push_back({source.name, utf8ToCp1252(source.english), utf8ToCp1252(source.french)});
  }
}

const std::string& MessageTable::text(std::size_t index, Language language) const {
  static const std::string kNone;
  // A static empty string lets an out-of-range index still return a reference that stays valid.
  if (index >= entries_.size()) return kNone;
  const Entry& entry = entries_[index];
  return language == Language::French ? entry.french : entry.english;
}

std::string_view MessageTable::name(std::size_t index) const {
  return index < entries_.size() ? entries_[index].name : std::string_view();
}

const MessageTable& messageTableOf(CoreMsg) {
  // The table is built on the first call and kept for the rest of the run. Each .def line expands
  // to one Source in enumeration order, so a CoreMsg value is its own index.
  static const MessageTable table("core", {
#define VELMORA_MESSAGE(name, english, french) {#name, english, french},
#include "core/core_messages.def"
#undef VELMORA_MESSAGE
                                          });
  return table;
}

}  // namespace velmora
