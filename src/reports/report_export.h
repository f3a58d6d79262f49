#pragma once
// Writing a report to a text, HTML or comma-separated file, as the export
// screen asks: the file is named, an existing one is replaced only when the
// user agrees, the report is formatted, and the file appears only once it
// has been written completely.
//
// The two other export types go elsewhere: "ZIP" to the association archive
// and "RTF" to the TD report; the caller routes them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reports/report_text.h"

namespace velmora {

class ProgramContext;

struct ReportExport {
  std::string targetPath;  // without the extension (file-system path, UTF-8)
  std::string type;        // "TXT", "HTM" or "CSV"
  std::string title;       // named in messages and the Save As filter (Windows-1252)
};

// Formats the report into the text (the print command in file mode); false
// when the user cancelled or a check refused.
using ReportFiller = std::function<bool(ReportText& text)>;

// Asks for another file name when the file cannot be created (a Save As
// dialog with the filter given); nullopt when the user cancels.
using SaveAsPrompt =
    std::function<std::optional<std::string>(const std::string& type, const std::string& filter)>;

// Exports one report. True when the file was written. A cancelled print
// command or a failure leaves an older file as it was.
bool exportReport(ProgramContext& ctx, const ReportExport& request, ReportText& text,
                  const ReportFiller& fill, const std::vector<std::string>& eventNames,
                  const SaveAsPrompt& saveAs = {});

}  // namespace velmora
