#pragma once
// An event's statistics rows: named texts printed beside its results, on the
// left or the right, set by hand on the options screen or written by draws
// (cutoffs, break points) and pace times.

#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

// A row's name or contents counts as empty when it is empty or "--" (how the
// grid shows an empty cell).
bool statTextSet(std::string_view text);
bool statRowFilled(const DiyRow& row);

// Keeps the rows in order: filled rows first, then left before right, then by
// line number; rows equal on all three keep their order.
void sortStatRows(Event& event);

// Replaces the contents and side of the row with this name, or fills the
// first empty row (placed after the other rows of its side); does nothing
// when all rows are filled or the name is empty. Contents "~" removes the row.
void SetStatRow(Event& event, const std::string& name, const std::string& contents, bool left);

// Empties the row with this name, if any.
void RemoveStatRow(Event& event, std::string_view name);

}  // namespace velmora
