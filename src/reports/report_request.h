#pragma once
// What one report is: the choices of the print dialog as a value, so the
// desktop program, velmora-cli and the tests ask for a report the same way.
// The option parser below is the one both programs use for their command
// lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"
#include "reports/print_settings.h"

namespace velmora {

struct ReportRequest {
  ReportFormat format = ReportFormat::Entrants;
  ReportOrder order = ReportOrder::Alphabetical;
  // One event (by its code), or every registered entrant, or everyone.
  EventChoice eventChoice = EventChoice::OneEvent;
  std::string eventCode;  // Windows-1252; resolved against the meet when formatting
  int run = 0;            // 0-based
  SexChoice sex = SexChoice::Both;
  int heat = 0;  // 0: "(All)"
  // Empty: the report language of the context (Print Advanced, else the
  // screen language).
  std::optional<Language> language;
  bool draft = false;
  std::string title;  // the custom title, Windows-1252
  // The two option ticks under the format list; what they mean depends on
  // the format ("Single page output?", "Changes only?", "Use event rank?", ...).
  bool option1 = false;
  bool option2 = false;
  FormulaDisplay formulas = FormulaDisplay::None;
  // "Include non-combined?" of the combined selection (formats 9 and 10).
  bool includeNonCombined = false;
  // Print Advanced "Show mogul airs as".
  MogulAirsStyle mogulAirs = MogulAirsStyle::Letters;
  // Print Advanced "Runorder Seeded Group Order" and "Runorder Gender Order":
  // how the sexes and heats of a run order follow each other on paper.
  SeededGroupOrder seededGroupOrder = SeededGroupOrder::FFMM;
  GenderOrder genderOrder = GenderOrder::FM;
  // "Text-only Output?" of a dual bracket: the bracket as text with blanks
  // to fill in by hand, whatever scores the heats hold.
  bool textOnly = false;
  // Bringing a dual bracket up to date may offer to delete the scores of
  // skiers who lost their seat; a script must never answer that.
  bool askAboutIneligibleDualScores = true;
  // The meet option "Suppress printing/sending non-FIS  skiers".
  bool fisOnly = false;
  // A copy written to a file carries the first page's heading block (the
  // officials, course data, statistics rows) as plain lines.
  bool fileCopy = false;
  // A real print marks printed runs for "Changes only?"; a preview or a file
  // copy does not.
  bool realPrint = false;
};

// The outcome of reading report options from a command line.
struct ReportOptionsParse {
  ReportRequest request;
  // The arguments nobody here took (the meet file, --out, --type, --pdf ...),
  // in their order, for the caller.
  std::vector<std::string> rest;
  // Empty when every report option was good; else why not (screen language,
  // Windows-1252).
  std::string error;
  bool ok() const { return error.empty(); }
};

// Reads the report options of a command line:
//   --format 1A|1B|2|3A|3B|4A|4B|points|labels   (required)
//   --order alpha|bib|runorder|scores|group|club|seed   (required)
//   --event CODE|registered|everyone   (required)
//   [--run N] [--sex F|M|both] [--heat H] [--lang en|fr] [--draft]
//   [--title T] [--option1] [--option2] [--formulas none|one|multi]
//   [--include-all] [--fis-only] [--seeded-group-order FFMM|FMFM|MMFF|MFMF]
//   [--gender-order FM|MF] [--text-only]
// Values are UTF-8 as typed; the title and event code are kept as
// Windows-1252. Options after "--" are not read.
ReportOptionsParse parseReportOptions(const std::vector<std::string>& args, Language language);

// The command-line options that ask for this request (parsing them gives
// the request back; the fields without an option are left out).
std::vector<std::string> reportOptionsFor(const ReportRequest& request);

// The command-line codes of the formats and orders, for usage texts.
std::optional<ReportFormat> reportFormatFromCode(std::string_view code);
std::optional<ReportOrder> reportOrderFromCode(std::string_view code);
std::string_view reportFormatCode(ReportFormat format);
std::string_view reportOrderCode(ReportOrder order);

// The request made of the remembered print choices (the desktop's dialog
// fills those), for the event with this code and the run (0-based) the
// meet has selected.
ReportRequest requestFromSettings(const PrintSettings& settings, std::string eventCode, int run);

}  // namespace velmora
