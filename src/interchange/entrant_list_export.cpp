/*
 * Sends an export request to the writer of its format and tells the user what was written.
 * canExport is checked before the screen opens, then startExport builds the path from the request,
 * hands the work to the ExportWriters the program supplies, and reports the file by its path
 * without extension.
 */
#include "interchange/entrant_list_export.h"

#include <filesystem>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "interchange/interchange_messages.h"

namespace velmora {

bool canExport(ProgramContext& ctx, const Meet& meet) {
  if (meet.eventCount > 0) return true;
  ctx.say(InterchangeMsg::NoEventsForExport);
  return false;
}

bool startExport(ProgramContext& ctx, InterchangeRequest& request, ExportWriters& writers) {
  const std::string path = interchangePath(request);
  // The last '.' is the one interchangePath puts before the extension, so only the extension is
  // cut off.
  const std::string withoutExtension = path.substr(0, path.rfind('.'));
  const std::string shown = utf8ToCp1252(withoutExtension);
  switch (request.format) {
    case InterchangeFormat::Report: {
      if (!request.results) return false;
      // The type is the extension in capitals, so "htm" gives "HTM".
      const std::string type = upper1252(extensionOf(request));
      if (!writers.writeReport(withoutExtension, type)) return false;
      ctx.say(
          formatRuntime(ctx.text(InterchangeMsg::ReportFileWritten), shown.c_str(), type.c_str()));
      return true;
    }
    case InterchangeFormat::TransmissionArchive: {
      if (!request.results) return false;
      const std::optional<std::string> written = writers.writeArchive(path);
      if (!written) return false;
      // The archive writer may have chosen another name, and the file title follows it.
      request.fileTitle = std::filesystem::path(*written).stem().string();
      return true;
    }
    case InterchangeFormat::TdReport:
      if (!writers.writeTdReport(path)) return false;
      ctx.say(formatRuntime(ctx.text(InterchangeMsg::TdFileWritten), shown.c_str()));
      return true;
    case InterchangeFormat::AnotherMeet:
    // These formats have nothing to write, so the export reports nothing written.
    case InterchangeFormat::Spreadsheet: break;
  }
  return false;
}

}  // namespace velmora
