#pragma once
// The technical delegate's report: an RTF template, written by the organiser,
// copied byte for byte with every marker "<Group-Field>" replaced by a value
// from the meet. The result is then completed by hand, so an existing report
// is replaced only when the user agrees.

#include <optional>
#include <string>
#include <string_view>

#include "core/messages.h"
#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

inline constexpr std::string_view kTdTemplateName = "TD Report Template.RTF";

// The template in the program's own folder.
std::string tdTemplatePath(const std::string& homeDir);

// The template with its markers replaced. A marker that means nothing stays
// visible as "<text?>"; an unterminated marker at the end is dropped.
std::string fillTdTemplate(const Meet& meet, std::string_view templateBytes, Language language);

// The value of a marker, given its text between '<' and '>', already written
// as RTF; nullopt when the marker is not one the report knows.
std::optional<std::string> tdMarkerValue(const Meet& meet, std::string_view marker,
                                         Language language);

// Meet text as RTF text: '\', '{' and '}' escaped, and every byte outside
// printable ASCII written as \'hh (the document's code page is Windows-1252).
std::string rtfEscape(std::string_view cp1252);

// Makes the report from the template. False, with a message, when the
// template cannot be read or the output cannot be written, and without one
// when the user keeps an existing report.
bool makeTdReport(ProgramContext& ctx, const Meet& meet, const std::string& templatePath,
                  const std::string& outputPath);

}  // namespace velmora
