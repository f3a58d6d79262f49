#include "registry/name_order.h"

#include <array>
#include <string>

#include "model/names.h"

namespace velmora {
namespace {

// What every byte folds to, taken once from the name rules' own folding.
const std::array<unsigned char, 256>& foldTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::string bytes(256, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
    const std::string folded = foldAccents(bytes);
    std::array<unsigned char, 256> map{};
    for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<unsigned char>(folded[i]);
    return map;
  }();
  return table;
}

}  // namespace

int compareInNameOrder(std::string_view a, std::string_view b) {
  const auto& fold = foldTable();
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    // Equal bytes fold alike; only a difference needs the table.
    if (a[i] == b[i]) continue;
    const unsigned char x = fold[static_cast<unsigned char>(a[i])];
    const unsigned char y = fold[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace velmora
