#pragma once
// Start of the Import / Export screen in the export direction: the request
// is handed to the writer of its format, and what was written is said.

#include <optional>
#include <string>

#include "interchange/interchange_request.h"

namespace velmora {

class ProgramContext;

// The export writers the screen hands the work to; the desktop program
// fills them (the report with the current selection, the archive with its
// screens, the TD report with its template).
class ExportWriters {
 public:
  virtual ~ExportWriters() = default;
  // Writes the report as "TXT", "HTM" or "CSV" to the path without extension;
  // true when it was written.
  virtual bool writeReport(const std::string& pathWithoutExtension, const std::string& type) = 0;
  // Builds the transmission archive at the path; the path written (the
  // archive writer may choose another name), or nothing.
  virtual std::optional<std::string> writeArchive(const std::string& path) = 0;
  // Writes the TD report at the path; true when it was written.
  virtual bool writeTdReport(const std::string& path) = 0;
};

// "No events exist -- use Options/AddAnotherEvent" is said and false
// returned when the meet has no events; the export screen does not open.
bool canExport(ProgramContext& ctx, const Meet& meet);

// Writes what the request asks for: a report or the archive only when
// "Results" is ticked. Says "File '<path>' written." for a report and a TD
// report; a new archive name becomes the request's file title. True when a
// file was written.
bool startExport(ProgramContext& ctx, InterchangeRequest& request, ExportWriters& writers);

}  // namespace velmora
