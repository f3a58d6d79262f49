#pragma once
// What the Import / Export screen collects, and the rules that follow from
// it: the file's path, the load options of a meet import, and the default
// event and sex a spreadsheet's file title can set.

#include <string>

#include "document/meet_file.h"
#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

enum class InterchangeDirection { Import, Export };

enum class InterchangeFormat {
  AnotherMeet = 0,
  Spreadsheet = 1,
  Report = 2,
  TransmissionArchive = 3,
  TdReport = 4,
};

enum class ReportKind { Text = 0, Webpage = 1, Excel = 2 };

struct InterchangeRequest {
  InterchangeDirection direction = InterchangeDirection::Import;
  InterchangeFormat format = InterchangeFormat::AnotherMeet;
  std::string directory;  // file-system path (UTF-8)
  std::string fileTitle;  // without extension; cut at its first '.' before use
  // The categories.
  bool names = true;
  bool bibs = true;
  bool registrations = true;
  bool scores = true;
  bool meetOptions = false;
  bool eventOptions = true;
  bool results = false;
  ReportKind reportKind = ReportKind::Text;
  int defaultEvent = 0;  // 0 "Not used", otherwise event index + 1
  int defaultSex = 0;    // 0 "Not used", 1 "Female", 2 "Male"
  bool duplicateOutsideZip = false;
};

// The categories a format starts with: another meet takes names, bibs,
// registrations, scores and event options; every other format only results.
void setFormat(InterchangeRequest& request, InterchangeFormat format);

// "vlm", "csv", "txt", "htm", "zip" or "rtf" by format and report kind.
std::string extensionOf(const InterchangeRequest& request);

// The directory without a trailing separator, "/", the file title cut at its
// first '.', "." and the extension.
std::string interchangePath(const InterchangeRequest& request);

// The sex character of the request: '?', 'F' or 'M'.
char defaultSexChar(const InterchangeRequest& request);

// The load options of a meet import: "Meet Options" takes the parameters,
// "Event Options" the events, "Scores" the event details and runs, "Names"
// the entrants, "incl. Bibs" the bibs, "incl. Event Registration" the
// registrations.
LoadOptions loadOptionsFor(const InterchangeRequest& request);

// A file title "U" and four digits names an event identifier: the defaults
// follow the event that has it (asking first when only the event was chosen),
// or the chosen event takes it for the chosen sex when it has none (asking
// first).
void eventFromFileTitle(ProgramContext& ctx, Meet& meet, InterchangeRequest& request);

}  // namespace velmora
