/*
 * Interns jump codes in the meet's name table, so runs store a small index. Position 0 is never
 * matched or returned, and the dns and rns markers never enter the table.
 */
#include "model/jump_names.h"

#include <string>

namespace velmora {

int JumpNameIndex(Meet& meet, std::string_view code) {
  if (code == "-dns") return -1;
  if (code == "-rns") return -2;
  // Truncation comes before the search, so two long codes sharing their leading characters get one
  // index.
  const std::string_view name = code.substr(0, JumpNameTable::kMaxNameLength);
  auto& names = meet.jumpNames.names;
  for (std::size_t i = 1; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
  }
  if (static_cast<int>(names.size()) >= JumpNameTable::kCapacity) return -1;
  names.emplace_back(name);
  return static_cast<int>(names.size()) - 1;
}

std::string_view jumpNameAt(const Meet& meet, int index) {
  const auto& names = meet.jumpNames.names;
  if (index < 1 || index >= static_cast<int>(names.size())) return {};
  return names[static_cast<std::size_t>(index)];
}

}  // namespace velmora
