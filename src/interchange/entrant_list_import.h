#pragma once
// Start of the Import / Export screen in the import direction: the file is
// opened (another one offered when it is missing), then read as part of
// another meet or as a spreadsheet.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/meet_file.h"
#include "interchange/interchange_request.h"
#include "interchange/spreadsheet_import.h"

namespace velmora {

class ProgramContext;

// The platform's open dialog with the filter; the chosen path, or nothing
// when it was cancelled.
using OpenFileDialog = std::function<std::optional<std::string>(const std::string& filter)>;

// "Cannot import with existing people." is said and false returned when the
// meet has entrants: an import starts from a meet without any.
bool canImport(ProgramContext& ctx, const Meet& meet);

// The whole file, or nothing when it is not a regular file that can be read
// (or is larger than any meet file).
std::optional<std::string> readImportBytes(const std::string& path);

// The bytes of the request's file. When it cannot be opened, "Missing file
// for <kind>" is said and the dialog offered; a chosen file with another
// extension or one that cannot be opened either is said and nothing is read.
std::optional<std::string> openImportFile(ProgramContext& ctx, const InterchangeRequest& request,
                                          const OpenFileDialog& dialog);

// Another meet's file read into the open meet under the load options of the
// request's categories. While merging, "Meet Options" is confirmed first (No
// unticks it) and the incoming events reach the meet through the merge map
// the screen fills; otherwise the meet is expected to have no entrants.
ReadResult importMeetPart(ProgramContext& ctx, Meet& meet, InterchangeRequest& request,
                          std::string_view fileBytes, bool merging,
                          const std::function<bool(Meet&, MergeMap&)>& mapIncomingEvents = {});

// The spreadsheet read with the request's defaults, after the file title has
// had its say about them.
SpreadsheetImport importSpreadsheetFile(ProgramContext& ctx, Meet& meet,
                                        InterchangeRequest& request, std::string_view fileBytes);

}  // namespace velmora
