/*
 * Edits an event's statistics rows by name. findRow locates a filled row, SetStatRow updates that
 * row or fills the first empty one, and RemoveStatRow resets it. Each change re-sorts the rows but
 * does not renumber them.
 */
#include "structure/statistics_rows.h"

#include <algorithm>

namespace velmora {
namespace {

DiyRow* findRow(Event& event, std::string_view name) {
  for (DiyRow& row : event.diyRows) {
    // Returns the first filled row with this name; a later row with the same name is never
    // reached.
    if (statRowFilled(row) && row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

bool statTextSet(std::string_view text) { return !text.empty() && text != "--"; }

bool statRowFilled(const DiyRow& row) { return statTextSet(row.name) || statTextSet(row.contents); }

void sortStatRows(Event& event) {
  std::stable_sort(event.diyRows.begin(), event.diyRows.end(),
                   [](const DiyRow& a, const DiyRow& b) {
                     const bool filledA = statRowFilled(a);
                     const bool filledB = statRowFilled(b);
                     if (filledA != filledB) return filledA;
                     if (a.left != b.left) return a.left;
                     return a.line < b.line;
                   });
}

void SetStatRow(Event& event, const std::string& name, const std::string& contents, bool left) {
  // A name that is empty or "--" is ignored, even when the contents ask for removal.
  if (!statTextSet(name)) return;
  if (contents == "~") {
    RemoveStatRow(event, name);
    return;
  }
  DiyRow* row = findRow(event, name);
  if (!row) {
    double last = 0;
    for (const DiyRow& other : event.diyRows) {
      if (statRowFilled(other) && other.left == left) last = std::max(last, other.line);
    }
    const auto empty = std::find_if(event.diyRows.begin(), event.diyRows.end(),
                                    [](const DiyRow& r) { return !statRowFilled(r); });
    if (empty == event.diyRows.end()) return;
    row = &*empty;
    row->name = name;
    row->line = last + 1;
  }
  row->contents = contents;
  row->left = left;
  sortStatRows(event);
}

void RemoveStatRow(Event& event, std::string_view name) {
  DiyRow* row = findRow(event, name);
  // An unknown name changes nothing, and the rows are not re-sorted.
  if (!row) return;
  *row = DiyRow{};
  sortStatRows(event);
}

}  // namespace velmora
