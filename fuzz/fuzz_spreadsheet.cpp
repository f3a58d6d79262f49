// Feeds arbitrary bytes to the spreadsheet reader and the import built on it.
// The first byte picks the default sex and whether a default event is given;
// the rest is the file. Every line's cells, written back as a spreadsheet
// line, must read back the same; the import must stay within the meet's
// limits, store no line breaks, count exactly the entrants it added, and a
// second import of the same file must add nobody.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "interchange/spreadsheet_cells.h"
#include "interchange/spreadsheet_import.h"
#include "model/meet.h"

namespace {

using namespace velmora;

void require(bool condition) {
  if (!condition) std::abort();
}

void checkCells(std::string_view bytes) {
  for (const std::string& line : spreadsheetLines(bytes)) {
    const auto cells = splitCells(line);
    require(!cells.empty() && cells.size() <= kMaxSpreadsheetCells);
    require(splitCells(joinCells(cells)) == cells);
  }
}

bool holdsBreak(const std::string& text) {
  return text.find_first_of("\r\n\x1A") != std::string::npos;
}

void prepareMeet(Meet& meet, const Settings& settings) {
  resetMeet(meet, settings);
  const int moguls = addEvent(meet, RuleSet::Moguls);
  const int aerials = addEvent(meet, RuleSet::Aerials);
  // Set once both exist: adding an event recomputes the others' codes.
  meet.events[moguls].userEvent = "M";
  meet.events[moguls].title = "Moguls";
  meet.events[moguls].eventIdFemale = "U1001";
  meet.events[aerials].userEvent = "AE";
  meet.events[aerials].title = "Aerials";
  meet.events[aerials].eventIdMale = "U2002";
}

void checkImport(std::uint8_t choice, std::string_view bytes) {
  ScriptedPrompter prompter;
  FixedClock clock(0);
  ProgramContext ctx(prompter, clock);
  Meet meet;
  prepareMeet(meet, ctx.settings);
  const char sex = "?FM"[choice % 3];
  const std::string event = (choice & 4) ? "M" : "";

  const SpreadsheetImport first = importSpreadsheet(ctx, meet, bytes, sex, event);
  require(first.entrants == meet.entrantCount());
  require(meet.entrantCount() <= kMaxEntrants);
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const Entrant& entrant = meet.entrant(i);
    require(!holdsBreak(entrant.name) && !holdsBreak(entrant.location) &&
            !holdsBreak(entrant.nation) && !holdsBreak(entrant.nationalId) &&
            !holdsBreak(entrant.fisCode));
  }
  if (first.end != SpreadsheetEnd::Complete) return;
  const int before = meet.entrantCount();
  const SpreadsheetImport second = importSpreadsheet(ctx, meet, bytes, sex, event);
  require(second.entrants == 0 && meet.entrantCount() == before);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  checkCells(bytes);
  checkImport(data[0], bytes);
  return 0;
}
