#pragma once
// Registry name order: names compared byte by byte after accent folding
// (é as e, < as ( ...), case-sensitive; equal after folding is the same name.
// Compared without building folded copies, so that a national list of many
// thousands needs no second copy of every name. The same order as
// compareNamesCaseSensitive.

#include <string_view>

namespace velmora {

// <0, 0, >0.
int compareInNameOrder(std::string_view a, std::string_view b);

}  // namespace velmora
