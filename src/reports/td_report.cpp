/*
 * Produces the TD report: the RTF template is read whole, every "<...>" marker is replaced through
 * tdMarkerValue, and the result is written with writeFileSafely. makeTdReport is the entry point;
 * a read or write failure shows a message with the path converted to Windows-1252, and an existing
 * output is replaced only after the user answers Ok.
 */
#include "reports/td_report.h"

#include <fstream>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/safe_file.h"
#include "core/text_format.h"
#include "reports/print_settings.h"
#include "reports/reports_messages.h"

namespace velmora {
namespace {

// Far more than any word-processor template.
constexpr std::streamoff kMaxTemplateBytes = 64 << 20;

std::optional<std::string> readTemplate(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // tellg gives -1 on failure; a template over the limit is refused before any memory is set aside
  // for it.
  if (size < 0 || size > kMaxTemplateBytes) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // An empty file reads as an empty template without calling read.
  if (size > 0 && !in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

void reportPath(ProgramContext& ctx, ReportsMsg message, const std::string& path) {
  ctx.say(formatRuntime(ctx.text(message), utf8ToCp1252(path).c_str()), Buttons::Ok, Icon::Error);
}

}  // namespace

std::string tdTemplatePath(const std::string& homeDir) {
  if (homeDir.empty()) return std::string(kTdTemplateName);
  // A '/' is added only when the folder lacks one: "/opt/v" gives "/opt/v/TD Report Template.RTF".
  return homeDir + (homeDir.back() == '/' ? "" : "/") + std::string(kTdTemplateName);
}

std::string rtfEscape(std::string_view cp1252) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string rtf;
  rtf.reserve(cp1252.size());
  for (const char c : cp1252) {
    const auto byte = static_cast<unsigned char>(c);
    // Backslash and braces are RTF syntax, so each gets a backslash in front.
    if (c == '\\' || c == '{' || c == '}') {
      rtf += '\\';
      rtf += c;
    } else if (byte < 0x20 || byte > 0x7E) {
      rtf += "\\'";
      rtf += kHex[byte >> 4];
      rtf += kHex[byte & 0x0F];
    } else {
      rtf += c;
    }
  }
  return rtf;
}

std::string fillTdTemplate(const Meet& meet, std::string_view templateBytes, Language language) {
  std::string out;
  out.reserve(templateBytes.size());
  std::size_t at = 0;
  while (at < templateBytes.size()) {
    const std::size_t open = templateBytes.find('<', at);
    if (open == std::string_view::npos) {
      out += templateBytes.substr(at);
      break;
    }
    // Text between markers is copied unchanged.
    out += templateBytes.substr(at, open - at);
    // A '<' inside a marker is part of its text; only '>' ends it.
    const std::size_t close = templateBytes.find('>', open + 1);
    // A '<' with no later '>' drops everything from it to the end.
    if (close == std::string_view::npos) break;
    const std::string_view marker = templateBytes.substr(open + 1, close - open - 1);
    if (const std::optional<std::string> value = tdMarkerValue(meet, marker, language)) {
      out += *value;
    } else {
      out += '<';
      out += marker;
      // An unknown marker is written back with a '?', so "<Foo>" becomes "<Foo?>" and shows up in
      // the document.
      out += "?>";
    }
    at = close + 1;
  }
  return out;
}

bool makeTdReport(ProgramContext& ctx, const Meet& meet, const std::string& templatePath,
                  const std::string& outputPath) {
  const std::optional<std::string> source = readTemplate(templatePath);
  if (!source) {
    reportPath(ctx, ReportsMsg::TdCannotOpenTemplate, templatePath);
    return false;
  }
  // A written report holds hours of work: Enter keeps it.
  if (pathExists(outputPath) && ctx.say(ReportsMsg::TdOverwrite, Buttons::OkCancel, Icon::Warning,
                                        Answer::Cancel) != Answer::Ok) {
    return false;
  }
  // Dates in the filled report use the language given by reportLanguage.
  if (!writeFileSafely(outputPath, fillTdTemplate(meet, *source, reportLanguage(ctx)))) {
    reportPath(ctx, ReportsMsg::TdCannotOpenOutput, outputPath);
    return false;
  }
  return true;
}

}  // namespace velmora
