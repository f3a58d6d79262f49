/*
 * Runs the --pdf command line without a window. It picks the screen language from the stored
 * setting and the system locale, and splits the arguments into output paths and report options. It
 * then loads the meet file with the desktop program's home and data folders, formats the report
 * and optionally writes it as text. Last, it prints the report to PDF with the configured logos.
 * Each failure prints a message to standard error and returns 1.
 */
#include "app/headless_pdf.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/app_messages.h"
#include "app/app_settings.h"
#include "app/print_job.h"
#include "app/qt_text.h"
#include "app/report_printer.h"
#include "app/report_source.h"
#include "core/cp1252.h"
#include "core/safe_file.h"
#include "core/stderr_prompter.h"
#include "core/text_format.h"
#include "document/meet_file.h"
#include "model/meet.h"
#include "reports/report_files.h"
#include "reports/report_formatter.h"

namespace velmora {
namespace {

// Context texts are CP1252 and are converted to UTF-8 for the terminal; the returned 1 becomes the
// exit status.
int fail(const ProgramContext& ctx, Message message) {
  std::fprintf(stderr, "velmora: %s\n", cp1252ToUtf8(ctx.text(message)).c_str());
  return 1;
}

}  // namespace

int runHeadlessPdf(const QStringList& arguments) {
  StderrPrompter prompter;
  SystemClock clock;
  ProgramContext ctx(prompter, clock);
  QSettings store;
  store.beginGroup("Startup");
  const int storedLanguage = store.value("Language", 0).toInt();
  store.endGroup();
  ctx.language = screenLanguageFor(storedLanguage, QLocale::system().language() == QLocale::French);

  QString out;
  QString textOut;
  std::vector<std::string> options;
  // Index 0 is the program name. --pdf and --text take the next argument as their value and skip
  // it, and everything else goes to the option parser: for "--pdf a.pdf m.vlm --format F", out is
  // a.pdf and the options are m.vlm, --format, F.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == "--pdf" || arguments[i] == "--text") {
      QString& target = arguments[i] == "--pdf" ? out : textOut;
      // A flag given as the last argument has no value, which is a usage error.
      if (++i >= arguments.size()) return fail(ctx, AppMsg::PdfUsage);
      target = arguments[i];
    } else {
      options.push_back(arguments[i].toStdString());
    }
  }
  const ReportOptionsParse parsed = parseReportOptions(options, ctx.language);
  if (!parsed.ok()) {
    std::fprintf(stderr, "velmora: %s\n", cp1252ToUtf8(parsed.error).c_str());
    return 1;
  }
  // The one argument the parser leaves over must be the meet path; --pdf is required, --text is
  // optional.
  if (out.isEmpty() || parsed.rest.size() != 1) return fail(ctx, AppMsg::PdfUsage);

  // The logos and home folder of the desktop program's settings, so the pages
  // are the ones it prints.
  std::minstd_rand random(1);
  // Seeded with 1, so any random window colours the loader draws are the same on every run.
  const AppSettings settings =
      loadAppSettings(store, QCoreApplication::applicationDirPath(), randomWindowColours(random));
  ctx.settings.homeDir = toPath(settings.homeDir);
  ctx.settings.dataDir = toPath(settings.dataDir);

  const std::string meetPath = parsed.rest.front();
  Meet meet;
  resetMeet(meet, ctx.settings);
  ReadResult read;
  if (!loadMeetFile(ctx, meetPath, meet, LoadOptions{}, &read)) {
    return fail(ctx, AppMsg::PdfNotWritten);
  }
  // Results published from part of a meet would look complete and be wrong.
  if (!read.complete()) {
    const std::string cut = formatRuntime(
        ctx.text(AppMsg::PdfMeetReadInPart), utf8ToCp1252(meetPath).c_str(),
        static_cast<int>(std::min<std::size_t>(read.line, INT_MAX)));
    std::fprintf(stderr, "velmora: %s\n", cp1252ToUtf8(cut).c_str());
    return fail(ctx, AppMsg::PdfNotWritten);
  }
  std::optional<ReportText> text = formatReport(ctx, meet, parsed.request);
  if (!text) return fail(ctx, AppMsg::PdfNotWritten);
  takeRequest(ctx.part<PrintSettings>(), meet, parsed.request);
  // The same report as a text file, as a secretary would send it by mail.
  if (!textOut.isEmpty() && !writeFileSafely(toPath(textOut), reportAsText(*text))) {
    return fail(ctx, AppMsg::TextNotWritten);
  }

  const LogoFiles files{settings.logoLeft, settings.logoRight, settings.logoBottom,
                        settings.nation == 1};
  // Made absolute, so the job gets the full file name even when the meet path was given relative
  // to the current folder.
  const std::string fileName = toCp1252(QFileInfo(fromPath(meetPath)).absoluteFilePath());
  const JobInput input = printJobFor(ctx, meet, parsed.request, files, fileName);
  ReportPrinter printer(ctx);
  if (!printer.saveAsPdf(out, *text, input)) return fail(ctx, AppMsg::PdfNotWritten);
  return 0;
}

}  // namespace velmora
