#pragma once
// The spreadsheet import: an entrant list in comma-separated form, each row
// rewritten as the tokens of a meet file's entrant line and read by the meet
// file's reader, so every check and duplicate rule of meet files applies.

#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

enum class SpreadsheetEnd {
  Complete,      // every row was read
  NoHeader,      // no line with two commas: nothing imported
  Abandoned,     // an unknown header was refused or no surname column: no rows read
  Cancelled,     // "There are no events defined" was cancelled: no rows read
  EntrantLimit,  // the meet became full; the rows before stay
};

struct SpreadsheetImport {
  SpreadsheetEnd end = SpreadsheetEnd::Complete;
  int entrants = 0;  // rows that produced an entrant
};

// Imports the file's rows into the meet. defaultSex is '?', 'F' or 'M';
// defaultEventCode the userEvent of the default event, empty for none. Every
// row that produced an entrant stays, whatever ends the import; the count is
// said at the end of rows read.
SpreadsheetImport importSpreadsheet(ProgramContext& ctx, Meet& meet, std::string_view fileBytes,
                                    char defaultSex, const std::string& defaultEventCode);

}  // namespace velmora
