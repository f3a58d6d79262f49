/*
 * Keeps an event's DIY statistics rows ordered and numbered, and converts between them and the
 * page's text grid. Every change, whether through SetStatRow, RemoveStatRow or ApplyStatRows, ends
 * in sortStatRows. That sort moves filled rows ahead of empty ones and left rows ahead of right
 * ones, orders by line, renumbers each side from 1, and resets empty rows to default.
 * statRowsForPage shows empty cells as kEmptyStatCell, and cellText turns that marker back into an
 * empty cell on the way in. SetPaceRows is built on SetStatRow and RemoveStatRow.
 */
#include "structure/event_stat_rows.h"

#include <algorithm>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/decimal_text.h"
#include "model/meet.h"
#include "structure/event_text.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

std::string cellText(std::string_view cell) {
  std::string text = trimmed(cell);
  // Only the marker on its own empties the cell; any other text keeps its content, with every '~'
  // replaced.
  return text == kEmptyStatCell ? std::string() : withoutItemSeparator(text);
}

// 'L' and the French 'G' mean left; 'R' and 'D' right; a row given no side
// goes to the left.
bool sideIsLeft(std::string_view side) {
  const std::string text = trimmed(side);
  if (text.empty()) return true;
  const char c = toUpper1252(text.front());
  // The letter is capitalised before the test, so "d" means right, and any other first letter,
  // such as "X", counts as left.
  return c != 'R' && c != 'D';
}

double lineOf(std::string_view cell) {
  const std::string text = trimmed(cell);
  std::size_t pos = 0;
  // Only the number at the start of the trimmed cell is read; sortStatRows later renumbers the
  // rows, so this value only orders rows within a side.
  return readDecimal(text, pos);
}

}  // namespace

bool statRowFilled(const DiyRow& row) { return !row.name.empty() || !row.contents.empty(); }

void sortStatRows(Event& event) {
  auto& rows = event.diyRows;
  std::stable_sort(rows.begin(), rows.end(), [](const DiyRow& a, const DiyRow& b) {
    // Filled rows sort ahead of empty ones; the sort is stable, so rows equal on every key keep
    // their relative order.
    if (statRowFilled(a) != statRowFilled(b)) return statRowFilled(a);
    if (a.left != b.left) return a.left;
    return a.line < b.line;
  });
  int left = 0;
  int right = 0;
  for (DiyRow& row : rows) {
    if (!statRowFilled(row)) {
      // Empty rows are reset to default, so no stale side or line value survives in them.
      row = DiyRow{};
      continue;
    }
    row.line = ++(row.left ? left : right);
  }
}

void SetStatRow(Event& event, std::string_view name, std::string_view contents, bool left) {
  if (contents == kRemoveStatRow) {
    RemoveStatRow(event, name);
    return;
  }
  auto& rows = event.diyRows;
  auto row = std::find_if(rows.begin(), rows.end(),
                          [name](const DiyRow& r) { return statRowFilled(r) && r.name == name; });
  if (row == rows.end()) {
    row = std::find_if(rows.begin(), rows.end(), [](const DiyRow& r) { return !statRowFilled(r); });
    // When every row is filled, a new name is dropped without notice.
    if (row == rows.end()) return;
    // A new row goes to the end of its side.
    double last = 0.0;
    for (const DiyRow& r : rows) {
      if (statRowFilled(r) && r.left == left) last = std::max(last, r.line);
    }
    row->line = last + 1;
  }
  row->name = withoutItemSeparator(name);
  row->contents = withoutItemSeparator(contents);
  row->left = left;
  sortStatRows(event);
}

void RemoveStatRow(Event& event, std::string_view name) {
  for (DiyRow& row : event.diyRows) {
    if (statRowFilled(row) && row.name == name) row = DiyRow{};
  }
  sortStatRows(event);
}

StatRowGrid statRowsForPage(const ProgramContext& ctx, const Event& event) {
  StatRowGrid grid;
  for (int i = 0; i < kStatRows; ++i) {
    const DiyRow& row = event.diyRows[i];
    StatRowCells& cells = grid[i];
    if (!statRowFilled(row)) {
      cells.name = std::string(kEmptyStatCell);
      cells.contents = std::string(kEmptyStatCell);
      continue;
    }
    // The side is shown in the screen language through ctx.text.
    cells.side = ctx.text(row.left ? StructureMsg::StatSideLeft : StructureMsg::StatSideRight);
    // Sorted rows are numbered in whole lines.
    cells.line = std::to_string(static_cast<int>(row.line));
    cells.name = row.name.empty() ? std::string(kEmptyStatCell) : row.name;
    cells.contents = row.contents.empty() ? std::string(kEmptyStatCell) : row.contents;
  }
  return grid;
}

void ApplyStatRows(ProgramContext& ctx, Meet& meet, int e, const StatRowGrid& grid) {
  if (!checkEvent(ctx, meet, e, "EventOptions", __LINE__)) return;
  Event& event = meet.events[e];
  for (int i = 0; i < kStatRows; ++i) {
    const StatRowCells& cells = grid[i];
    DiyRow& row = event.diyRows[i];
    row.name = cellText(cells.name);
    row.contents = cellText(cells.contents);
    row.left = sideIsLeft(cells.side);
    row.line = lineOf(cells.line);
  }
  sortStatRows(event);
}

void SetPaceRows(const ProgramContext& ctx, Event& event, std::string_view femaleText,
                 std::string_view maleText) {
  const std::string pace = ctx.text(StructureMsg::StatPace);
  // The female row is handled first, then the male one; each name is the sex letter, a space and
  // the translated pace word.
  for (const auto& [sex, text] : {std::pair{'F', femaleText}, std::pair{'M', maleText}}) {
    const std::string name = std::string(1, sex) + " " + pace;
    if (text.empty()) {
      RemoveStatRow(event, name);
    } else {
      // Pace rows always go to the left side.
      SetStatRow(event, name, text, true);
    }
  }
}

}  // namespace velmora
