#include "core/messages.h"

#include <array>

#include "core/cp1252.h"

namespace velmora {
namespace {

struct CatalogEntry {
  std::string_view name;
  std::string english;
  std::string french;
};

using Catalog = std::array<CatalogEntry, kMessageCount>;

Catalog buildCatalog() {
  Catalog catalog{{
#define VELMORA_MESSAGE(name, english, french) {#name, utf8ToCp1252(english), utf8ToCp1252(french)},
#include "core/all_messages.def"
#undef VELMORA_MESSAGE
  }};
  return catalog;
}

// Built once, never changed afterwards.
const Catalog& catalog() {
  static const Catalog instance = buildCatalog();
  return instance;
}

}  // namespace

const std::string& messageText(MsgId id, Language language) {
  const CatalogEntry& entry = catalog()[static_cast<std::size_t>(id)];
  return language == Language::French ? entry.french : entry.english;
}

std::string_view messageName(MsgId id) { return catalog()[static_cast<std::size_t>(id)].name; }

}  // namespace velmora
