#pragma once
// The print choices remembered while the program runs: pre-filled into the
// print dialog each time, and the pitch the last job used.

#include <array>
#include <optional>
#include <string>

#include "core/context.h"
#include "core/messages.h"

namespace velmora {

// The report formats by their number; 2, 4 and 7 are the separators of the
// format list and never a report.
enum class ReportFormat : int {
  Entrants = 0,       // "1A Reg/runorder (Single space)"
  ScoringSheets = 1,  // "1B Reg/runorder (Triple space)"
  RunResults = 3,     // "2  Run results (Normal)"
  EventDetailed = 5,  // "3A Event results (Detailed)"
  EventSummary = 6,   // "3B Event results (Summary)"
  MultiFinals = 8,    // "4A Multi-event (Qual & Finals)"
  MultiCombined = 9,  // "4B Multi-event (Combined)"
  FreestylePoints = 10,
  FreestylePointsList = 11,
  Labels = 12,
};
inline constexpr int kReportFormatSlots = 13;

enum class ReportOrder : int { Alphabetical, Bib, Runorder, Scores, GroupScores, Club, Seed };
enum class SexChoice : int { Female, Male, Both };
// What the "Event:" list chose: one event, or every entrant registered in
// some event, or every entrant.
enum class EventChoice : int { OneEvent, Registered, Everyone };
enum class PitchMode : int { FontWizard, DefaultPitch, SpecificPitch };
enum class FormulaDisplay : int { None, OneLine, MultiLine };
// "Show mogul airs as": "3.14", "1/14;2/15", "s14d15".
enum class MogulAirsStyle : int { Decimal, Slashed, Letters };
enum class SeededGroupOrder : int { FFMM, FMFM, MMFF, MFMF };
enum class GenderOrder : int { FM, MF };

inline constexpr double kDefaultPitch = 9.5;

// The two option ticks under the format list, remembered per format.
struct FormatOptions {
  bool first = false;
  bool second = false;
};

struct PrintSettings : ContextPart {
  EventChoice eventChoice = EventChoice::OneEvent;
  int event = 0;
  SexChoice sex = SexChoice::Both;
  int heat = 0;  // 0: "(All)"
  ReportFormat format = ReportFormat::Entrants;
  ReportOrder order = ReportOrder::Alphabetical;
  int simpleEntry = 1;  // "     1 - Registration"
  std::array<FormatOptions, kReportFormatSlots> options{};
  bool draft = false;
  bool horizontalDots = true;
  std::string title;  // Windows-1252
  FormulaDisplay formulas = FormulaDisplay::None;

  // Print Advanced.
  PitchMode pitchMode = PitchMode::FontWizard;
  double specificPitch = kDefaultPitch;
  double bottomMarginInches = 0.0;  // 0 to 6
  // Starts equal to the screen language; see reportLanguage().
  std::optional<Language> language;
  MogulAirsStyle mogulAirs = MogulAirsStyle::Letters;
  SeededGroupOrder seededGroupOrder = SeededGroupOrder::FFMM;
  GenderOrder genderOrder = GenderOrder::FM;

  // The pitch the last job printed with.
  double lastPitch = kDefaultPitch;

  const FormatOptions& formatOptions() const { return options[static_cast<int>(format)]; }
  FormatOptions& formatOptions() { return options[static_cast<int>(format)]; }
  // "Single page output?": the first option of the entrant list.
  bool singlePageOutput() const {
    return format == ReportFormat::Entrants && formatOptions().first;
  }
};

// The language reports are written in: the Print Advanced choice, else the
// screen language.
inline Language reportLanguage(ProgramContext& ctx) {
  return ctx.part<PrintSettings>().language.value_or(ctx.language);
}

}  // namespace velmora
