#pragma once
// The meet's table of aerial jump names. A run keeps its jump as an index into
// this table (RunScore::setJumpIndex) beside the code text.

#include <string_view>

#include "model/meet_records.h"

namespace velmora {

// Index of the code in the table, appending it when new. "-dns" gives -1 and
// "-rns" -2; a full table gives -1. Names are kept to 30 characters.
int JumpNameIndex(Meet& meet, std::string_view code);

// The code at an index, or empty when the index is not in the table.
std::string_view jumpNameAt(const Meet& meet, int index);

}  // namespace velmora
