#pragma once
// What the parts of the report formatter share while one report is written;
// not part of the reports interface.

#include <set>
#include <string>
#include <vector>

#include "core/context.h"
#include "model/meet_records.h"
#include "reports/report_request.h"
#include "reports/report_text.h"
#include "reports/reports_messages.h"

namespace velmora::report_detail {

// How a run's score columns are printed.
struct ScoreColumn {
  ReportsMsg label;
  int width = 0;
  int decimals = -1;  // -1: a text column
  enum class Value { JudgeTotal, Manoeuvre, Dd, Jumps, JumpDd, Time, TimePoints } value;
};

struct ScoreLayout {
  int primaryJudges = 0;
  int secondaryJudges = 0;
  int primaryWidth = 4;
  int primaryDecimals = 1;
  int secondaryWidth = 4;
  int secondaryDecimals = 1;
  std::vector<ScoreColumn> extras;  // columns 3 to 7
  int runWidth = 6;
  int runDecimals = 2;
  int eventWidth = 7;  // 0: no event column
  int eventDecimals = 2;
};

struct ReportJob {
  ReportJob(ProgramContext& c, Meet& m, const ReportRequest& r, Language l)
      : ctx(c), meet(m), request(r), language(l) {}

  ProgramContext& ctx;
  Meet& meet;
  const ReportRequest& request;
  Language language;
  int event = -1;  // -1: every registered entrant or everyone, or a combined report
  ReportText text;
  ScoreLayout layout;
  int runs = 1;             // runs printed by the detailed event results
  std::set<int> jumpsUsed;  // aerials legend
  double totalPaid = 0;
  double totalOwed = 0;
  double checksum = 0;
  int headingWidth = 0;  // characters of the column-heading line
  // The dual run-order print: the bracket of each sex instead of rows.
  bool dualBracket = false;

  const std::string& word(ReportsMsg id) const { return messageText(id, language); }
  bool singleEvent() const { return event >= 0; }
  const Event* currentEvent() const { return event >= 0 ? &meet.events[event] : nullptr; }
  bool singlePage() const { return request.format == ReportFormat::Entrants && request.option1; }
  // "Moguls - 2 lines  per run": run and detailed event results of a moguls
  // event put each run on two lines.
  bool twoLinesPerRun() const {
    const Event* e = currentEvent();
    return e && e->ruleSet == RuleSet::Moguls && request.option2 &&
           (request.format == ReportFormat::RunResults ||
            request.format == ReportFormat::EventDetailed);
  }
};

// Text helpers shared by the rows and the headings.
std::string printf1252(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
std::string shownGroup(const ReportJob& job, const Entrant& entrant);
std::string shownLocation(const Meet& meet, const Entrant& entrant);
int heatOf(const Entrant& entrant, int e);
// The entrant's phase mark in event e ("Q1", "F2"), empty when none.
std::string phaseMark(const Entrant& entrant, int e);

// Column headings: the template line (with '~' printed as blanks) and the
// '=' line under every character that is not a blank.
void writeColumnHeading(ReportJob& job, const std::string& heading);
// The same over two heading lines: the '=' line underlines the first
// `firstColumns` columns of the first line and the rest of the second.
void writeTwoLineColumnHeading(ReportJob& job, const std::string& first, const std::string& second,
                               std::size_t firstColumns);
ScoreLayout scoreLayoutFor(const Meet& meet, int e, const ReportRequest& request);
// Which of a run's score cells: all of them, or, for moguls printed on two
// lines per run, the turn judges of the first line or the rest (air judges,
// the rule's other columns and the run score) of the second.
enum class CellPart { All, TurnJudges, Rest };
std::string scoreHeadingCells(const ReportJob& job, bool withEvent, CellPart part = CellPart::All);
// The judges' cells, the rule's other columns and the run score of run r.
std::string scoreCells(ReportJob& job, const Entrant& entrant, int r,
                       CellPart part = CellPart::All);

// Rows of each line style.
void writeEntrantListHeading(ReportJob& job);
void writeEntrantRow(ReportJob& job, const Entrant& entrant, int place);
void writeSheetHeading(ReportJob& job);
void writeSheetRow(ReportJob& job, const Entrant& entrant);
void writeRunHeading(ReportJob& job);
void writeRunRow(ReportJob& job, const Entrant& entrant, int place);
void writeSummaryHeading(ReportJob& job);
void writeSummaryRow(ReportJob& job, const Entrant& entrant);
void writeCombinedHeading(ReportJob& job);
void writeCombinedRow(ReportJob& job, const Entrant& entrant);
void writeLabel(ReportJob& job, const Entrant& entrant);
// The dual brackets of the sexes chosen, as text.
void writeDualBrackets(ReportJob& job);

// The words a dual total reads as ("1st" ... "top 128").
std::string dualFinishLabel(const ReportJob& job, double total, char sex);

}  // namespace velmora::report_detail
