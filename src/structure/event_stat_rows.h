#pragma once
// An event's statistics rows (the DIY Stats page): printed with the event's
// results, kept sorted with the filled rows first, then the left side before
// the right, then by line number.

#include <array>
#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// Shown in a name or contents cell of an empty row; typed, it empties the cell.
inline constexpr std::string_view kEmptyStatCell = "--";
// Contents that remove the row instead of setting it.
inline constexpr std::string_view kRemoveStatRow = "~";

// A row of the page's grid as text.
struct StatRowCells {
  std::string side;  // "L"/"R", in French "G"/"D"
  std::string line;
  std::string name;
  std::string contents;
};
using StatRowGrid = std::array<StatRowCells, kStatRows>;

bool statRowFilled(const DiyRow& row);

// Sorts the rows and numbers the filled rows of each side 1, 2, ...
void sortStatRows(Event& event);

// Replaces the row with this name or fills the first empty row; nothing when
// all rows are filled. Contents "~" remove the row.
void SetStatRow(Event& event, std::string_view name, std::string_view contents, bool left);

// Empties the row with this name.
void RemoveStatRow(Event& event, std::string_view name);

// The rows as the page shows them, in the screen language.
StatRowGrid statRowsForPage(const ProgramContext& ctx, const Event& event);

// Stores the page's rows and sorts them.
void ApplyStatRows(ProgramContext& ctx, Meet& meet, int e, const StatRowGrid& grid);

// The pace texts of the Stats page as rows "F Pace" and "M Pace" ("Temps de
// base" in French); an empty text removes its row.
void SetPaceRows(const ProgramContext& ctx, Event& event, std::string_view femaleText,
                 std::string_view maleText);

}  // namespace velmora
