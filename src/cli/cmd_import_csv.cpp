// velmora-cli import-csv MEET.vlm SHEET.csv [--default-sex F|M]
// [--default-event CODE] --out OUT.vlm: the entrants of a spreadsheet
// imported into a meet that has none yet, as the Import screen does.

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "interchange/entrant_list_import.h"
#include "model/meet.h"

namespace velmora::cli {

int runImportCsv(CommandLine& line) {
  const auto out = line.required("--out");
  const auto sex = line.value("--default-sex");
  const auto event = line.value("--default-event");
  // Only upper-case F or M is accepted.
  if (sex && *sex != "F" && *sex != "M") line.refuse("--default-sex takes F or M");
  if (!line.error().empty()) return line.usageError();
  // Argument 0 is the meet, argument 1 the spreadsheet.
  const std::string& sheetPath = line.argument(1);

  CliSession session;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  // A meet the import screen would refuse stops the command before the sheet is read.
  if (!canImport(session.ctx, session.meet)) return fail("nothing imported");
  InterchangeRequest request;
  setFormat(request, InterchangeFormat::Spreadsheet);
  request.fileTitle = utf8ToCp1252(std::filesystem::path(sheetPath).filename().string());
  // 0 leaves the sex unset, 1 is F and 2 is M.
  request.defaultSex = !sex ? 0 : *sex == "F" ? 1 : 2;
  if (event) {
    const int e = findEventOrFail(session.meet, *event);
    if (e < 0) return kExitFailure;
    // The default event is passed one-based: event index 0 becomes 1.
    request.defaultEvent = e + 1;
  }
  const auto bytes = readImportBytes(sheetPath);
  if (!bytes) return fail("cannot read " + sheetPath);

  const SpreadsheetImport imported =
      importSpreadsheetFile(session.ctx, session.meet, request, *bytes);
  // Any end other than Complete leaves the output unwritten, so no partly imported meet is saved.
  if (imported.end != SpreadsheetEnd::Complete) {
    return fail("nothing written: the import of " + sheetPath + " did not complete");
  }
  if (const int status = session.saveOrFail(*out); status != kExitOk) return status;
  std::printf("imported: %d\n", imported.entrants);
  return kExitOk;
}

}  // namespace velmora::cli
