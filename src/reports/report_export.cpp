/*
 * Exports a report to a TXT, HTM or CSV file. It checks the type, asks before overwriting an
 * existing file, and opens the writer, falling back to a Save As prompt. Only then does it run the
 * filler and convert the text with the report_files converters. The file is opened before the
 * report is formatted, so an uncreatable path is reported before any formatting work is done.
 * Failed writes and failed commits both end in the same "cannot create" message.
 */
#include "reports/report_export.h"

#include <optional>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/safe_file.h"
#include "core/text_format.h"
#include "reports/print_settings.h"
#include "reports/report_files.h"
#include "reports/reports_messages.h"

namespace velmora {
namespace {

std::string upperAscii(std::string text) {
  for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return text;
}

// The extension is the text after the last dot, compared in upper case. A dot inside a directory
// name does not count: "/a.b/report" has no extension.
bool hasExtension(const std::string& path, const std::string& type) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  return upperAscii(path.substr(dot + 1)) == type;
}

// Opens the file, or another one the user names in a Save As dialog.
bool openTarget(ProgramContext& ctx, const ReportExport& request,
                std::optional<SafeFileWriter>& writer, const SaveAsPrompt& saveAs) {
  // The Save As prompt is used only when the first open fails. Cancelling it returns false with no
  // message. A chosen name with the wrong extension is refused. A second failed open falls through
  // to the "cannot create" message.
  if (writer->open()) return true;
  if (saveAs) {
    // With title "Results" and type "TXT", the filter is "Results(*.TXT)|*.TXT||".
    const std::string filter = request.title + "(*." + request.type + ")|*." + request.type + "||";
    if (const std::optional<std::string> chosen = saveAs(request.type, filter)) {
      if (!hasExtension(*chosen, request.type)) {
        ctx.say(ReportsMsg::ExportIncorrectExtension, Buttons::Ok, Icon::Error);
        return false;
      }
      writer.emplace(*chosen);
      if (writer->open()) return true;
    } else {
      return false;
    }
  }
  ctx.say(formatRuntime(ctx.text(ReportsMsg::ExportCannotCreate), request.title.c_str()),
          Buttons::Ok, Icon::Error);
  return false;
}

}  // namespace

bool exportReport(ProgramContext& ctx, const ReportExport& request, ReportText& text,
                  const ReportFiller& fill, const std::vector<std::string>& eventNames,
                  const SaveAsPrompt& saveAs) {
  ctx.setStatusText(formatRuntime(ctx.text(ReportsMsg::ExportStatus), request.title.c_str()));
  // The type is compared in upper case, so "txt" is accepted. The path still uses the request's
  // own spelling of the extension.
  const std::string type = upperAscii(request.type);
  if (type != "TXT" && type != "HTM" && type != "CSV") {
    ctx.say(ReportsMsg::ExportIllegalType, Buttons::Ok, Icon::Error);
    return false;
  }
  const std::string path = request.targetPath + "." + request.type;
  if (pathExists(path)) {
    const std::string question =
        formatRuntime(ctx.text(ReportsMsg::ExportOverwrite), utf8ToCp1252(path).c_str());
    if (ctx.say(question, Buttons::OkCancel, Icon::Question) != Answer::Ok) return false;
  }

  std::optional<SafeFileWriter> writer(std::in_place, path);
  // The copy carries the upper-cased type, so the Save As filter and the extension check both use
  // "TXT", "HTM" or "CSV".
  ReportExport normalized = request;
  normalized.type = type;
  if (!openTarget(ctx, normalized, writer, saveAs)) return false;
  // A print command cancelled in its dialog writes nothing; the temporary
  // file goes with the writer.
  if (!fill(text)) return false;

  const Language language = reportLanguage(ctx);
  const std::string bytes = type == "TXT"   ? reportAsText(text)
                            : type == "HTM" ? reportAsHtml(text, language)
                                            : reportAsCsv(text, eventNames);
  if (!writer->write(bytes) || !writer->commit()) {
    ctx.say(formatRuntime(ctx.text(ReportsMsg::ExportCannotCreate), request.title.c_str()),
            Buttons::Ok, Icon::Error);
    return false;
  }
  return true;
}

}  // namespace velmora
