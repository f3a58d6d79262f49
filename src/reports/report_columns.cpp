// Column headings and the score columns of run and event results.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "model/event_kinds.h"
#include "model/meet.h"
#include "reports/report_job.h"
#include "scoring/format_score.h"
#include "scoring/panel.h"

namespace velmora::report_detail {

// Formats into a fixed 1024-byte buffer. vsnprintf returns the length it wanted, so longer output
// is cut to its first 1023 characters, and an encoding error gives an empty string.
std::string printf1252(const char* format, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (n < 0) return {};
  return std::string(buffer, static_cast<std::size_t>(std::min<int>(n, sizeof buffer - 1)));
}

// Seeds count from 0 while printed heats count from 1, so seed 0 prints as heat 1.
int heatOf(const Entrant& entrant, int e) { return entrant.seed[e] + 1; }

// The stored code is a fixed char array. Copying stops at the first zero byte, or at the array's
// end when there is none.
std::string phaseMark(const Entrant& entrant, int e) {
  const auto& mark = entrant.phaseCode[e];
  std::string text;
  for (char c : mark) {
    if (c == 0) break;
    text += c;
  }
  return text;
}

// Uses the second group when it is set, otherwise the one-character sex. Duals events, and jobs
// without a current event, add nothing more. A qualifier that uses heats takes precedence and
// appends "~" and the heat from the qualifier. Otherwise the event's own heat is appended with
// "-". Example: group "M" with qualifier seed 2 gives "M~3".
std::string shownGroup(const ReportJob& job, const Entrant& entrant) {
  std::string group = entrant.group2.empty() ? std::string(1, entrant.sex) : entrant.group2;
  const Event* event = job.currentEvent();
  if (!event || event->ruleSet == RuleSet::Duals) return group;
  // A finals list shows the heat the skier came from in the qualifier.
  const int q = QualifierOf(job.meet, job.event);
  if (q >= 0 && job.meet.events[q].usesHeats)
    return group + "~" + std::to_string(heatOf(entrant, q));
  if (event->usesHeats) group += "-" + std::to_string(heatOf(entrant, job.event));
  return group;
}

// Only the three listed meet codes print nation; every other meet prints the location.
std::string shownLocation(const Meet& meet, const Entrant& entrant) {
  const bool byNation =
      meet.meetCode == kCodeNOR || meet.meetCode == kCodeAWC || meet.meetCode == kCodeWOR;
  return byNation ? entrant.nation : entrant.location;
}

namespace {

// The heading line as printed ('~' is a blank of its column) and its '='
// marks under every character that is not a blank.
std::pair<std::string, std::string> headingAndUnderline(const std::string& heading) {
  std::string shown = heading;
  std::string underline(heading.size(), ' ');
  // '~' is not a space, so it gets a '=' under it yet prints as a blank. A real space gets
  // neither. Example: "Rk~~Name" prints as "Rk  Name" over "========".
  for (std::size_t i = 0; i < heading.size(); ++i) {
    if (heading[i] != ' ') underline[i] = '=';
    if (heading[i] == '~') shown[i] = ' ';
  }
  return {shown, underline};
}

std::string trimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

void writeColumnHeading(ReportJob& job, const std::string& heading) {
  const auto [shown, underline] = headingAndUnderline(heading);
  // The width is the raw heading length, trailing '~' columns included.
  job.headingWidth = static_cast<int>(heading.size());
  job.text.appendLine(shown);
  // Only the underline loses its trailing blanks; the shown line keeps them.
  job.text.appendLine(trimmedRight(underline));
}

void writeTwoLineColumnHeading(ReportJob& job, const std::string& first, const std::string& second,
                               std::size_t firstColumns) {
  const auto [shownFirst, underFirst] = headingAndUnderline(first);
  const auto [shownSecond, underSecond] = headingAndUnderline(second);
  std::string underline = underFirst.substr(0, std::min(firstColumns, underFirst.size()));
  underline.resize(firstColumns, ' ');
  if (underSecond.size() > firstColumns) underline += underSecond.substr(firstColumns);
  job.headingWidth = static_cast<int>(std::max(first.size(), second.size()));
  job.text.appendLine(shownFirst);
  job.text.appendLine(shownSecond);
  job.text.appendLine(trimmedRight(underline));
  job.text.hints.twoLineHeading = true;
}

// Starts from the ScoreLayout defaults; each rule set changes only the fields it sets.
ScoreLayout scoreLayoutFor(const Meet& meet, int e, const ReportRequest& request) {
  ScoreLayout layout;
  const Event& event = meet.events[e];
  const PanelCounts panel = panelCounts(event.judgeCount, event.splitJudges);
  layout.primaryJudges = panel.primary;
  layout.secondaryJudges = panel.secondary;
  using V = ScoreColumn::Value;
  RuleSet rule = event.ruleSet;
  // Aerials judged on the overall scale print as the points events do.
  const bool overallAerials = rule == RuleSet::Aerials && !event.splitJudges;
  // Only the local copy changes, so the switch takes the halfpipe branch while event.ruleSet stays
  // Aerials.
  if (overallAerials) rule = RuleSet::Halfpipe;
  switch (rule) {
    case RuleSet::Aerials:
      layout.extras = {{ReportsMsg::ColumnJudge, 6, 2, V::JudgeTotal},
                       {ReportsMsg::ColumnManoeuvre, 9, -1, V::Manoeuvre},
                       {ReportsMsg::ColumnDd, 6, 3, V::Dd}};
      layout.runWidth = 7;
      layout.eventWidth = 8;
      break;
    // Acro keeps every default.
    case RuleSet::AcroSki: break;
    case RuleSet::Moguls: {
      const bool twoLines = request.option2;
      layout.primaryWidth = 5;
      layout.secondaryDecimals = 2;
      const MogulAirsStyle airs = request.mogulAirs;
      // Decimal airs use width 5, slashed airs use 10, and any other style uses 7.
      layout.secondaryWidth = airs == MogulAirsStyle::Decimal   ? 5
                              : airs == MogulAirsStyle::Slashed ? 10
                                                                : 7;
      // Two lines per run narrow the second line's columns, but each still
      // holds its widest value and a blank before it ("14.44", "bLG/bF",
      // "1.00/1.15"), so that no two values run together.
      if (twoLines) layout.secondaryWidth = 6;
      layout.extras = {{ReportsMsg::ColumnJumps, twoLines ? 7 : 12, -1, V::Jumps},
                       {ReportsMsg::ColumnDd, twoLines ? 10 : 12, -1, V::JumpDd},
                       {ReportsMsg::ColumnJudge, 6, 2, V::JudgeTotal},
                       {ReportsMsg::ColumnTime, 8, -1, V::Time},
                       {ReportsMsg::ColumnPoints, 6, 2, V::TimePoints}};
      layout.runWidth = 6;
      break;
    }
    case RuleSet::Duals:
      // Duals print whole numbers. A zero eventWidth makes scoreHeadingCells leave out the Event
      // heading.
      layout.primaryDecimals = layout.secondaryDecimals = 0;
      layout.runWidth = 4;
      layout.runDecimals = 0;
      layout.eventWidth = 0;
      break;
    case RuleSet::BigAir: layout.runDecimals = layout.eventDecimals = 1; break;
    case RuleSet::Halfpipe:
    case RuleSet::Features: {
      layout.primaryDecimals = layout.secondaryDecimals = 0;
      layout.runDecimals = layout.eventDecimals = 1;
      if (rule == RuleSet::Features) {
        // Three characters per feature with a floor of 5, but 4 when the features need fewer than
        // 5. One feature gives 4, two give 6, four give 12.
        const int width = std::max(3 * event.featureCount, 5);
        layout.primaryWidth = layout.secondaryWidth = event.featureCount * 3 < 5 ? 4 : width;
      }
      break;
    }
  }
  return layout;
}

namespace {

// Text wider than its column is cut from the right rather than widening the row, so later columns
// keep their place. "Judge" in width 3 becomes "Jud".
std::string rightAligned(const std::string& text, int width) {
  if (static_cast<int>(text.size()) >= width)
    return text.substr(0, static_cast<std::size_t>(width));
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

bool judgeInPart(int j, const ScoreLayout& l, CellPart part) {
  const bool primary = j < l.primaryJudges;
  // All selects every judge, TurnJudges selects only the primary judges, and any other part
  // selects only the secondary ones.
  return part == CellPart::All || (part == CellPart::TurnJudges) == primary;
}

}  // namespace

// Headings follow the same order and widths as scoreCells, so each label sits over its values.
std::string scoreHeadingCells(const ReportJob& job, bool withEvent, CellPart part) {
  const ScoreLayout& l = job.layout;
  std::string cells;
  for (int j = 0; j < l.primaryJudges + l.secondaryJudges; ++j) {
    if (!judgeInPart(j, l, part)) continue;
    const int width = j < l.primaryJudges ? l.primaryWidth : l.secondaryWidth;
    cells += rightAligned("J." + std::to_string(j + 1), width);
  }
  // The turn-judge part ends after the judges, with no extras and no run column.
  if (part == CellPart::TurnJudges) return cells;
  for (const ScoreColumn& column : l.extras)
    cells += rightAligned(job.word(column.label), column.width);
  cells += rightAligned(job.word(ReportsMsg::ColumnRun), l.runWidth);
  if (withEvent && l.eventWidth > 0) {
    cells += rightAligned(job.word(ReportsMsg::ColumnEvent), l.eventWidth);
  }
  return cells;
}

std::string scoreCells(ReportJob& job, const Entrant& entrant, int r, CellPart part) {
  const ScoreLayout& l = job.layout;
  // A skier with no score for run r prints the default RunScore, so the row keeps its full width.
  static const RunScore fresh;
  const RunScore* found = findRunScore(entrant, job.event, r);
  const RunScore& run = found ? *found : fresh;
  // The legend under aerial results names every jump printed.
  if (job.currentEvent()->ruleSet == RuleSet::Aerials && run.jumpIndex() > 0) {
    job.jumpsUsed.insert(run.jumpIndex());
  }
  std::string cells;
  // The loop is also bounded by kMaxJudges, so a panel larger than the judge array prints no extra
  // cells.
  for (int j = 0; j < l.primaryJudges + l.secondaryJudges && j < kMaxJudges; ++j) {
    if (!judgeInPart(j, l, part)) continue;
    const bool primary = j < l.primaryJudges;
    cells += FormatScore(run.judge[j], primary ? l.primaryWidth : l.secondaryWidth,
                         primary ? l.primaryDecimals : l.secondaryDecimals);
  }
  if (part == CellPart::TurnJudges) return cells;
  for (const ScoreColumn& column : l.extras) {
    std::string cell;
    switch (column.value) {
      case ScoreColumn::Value::JudgeTotal:
        cell = FormatScore(run.totalPoints, column.width, column.decimals);
        break;
      case ScoreColumn::Value::Manoeuvre:
      case ScoreColumn::Value::Jumps: cell = rightAligned(run.jumpCode, column.width); break;
      case ScoreColumn::Value::Dd:
        cell = FormatScore(run.extraPoints, column.width, column.decimals);
        break;
      case ScoreColumn::Value::JumpDd: {
        // The two DDs are kept in thousandths in slots 0 and 2, so 1150 prints as "1.15". If
        // either one is positive, both are shown; otherwise the cell is blank.
        const int dd1 = run.airStats1[0];
        const int dd2 = run.airStats1[2];
        if (dd1 > 0 || dd2 > 0) {
          cell = rightAligned(printf1252("%.2f/%.2f", dd1 / 1000.0, dd2 / 1000.0), column.width);
        } else {
          cell = std::string(static_cast<std::size_t>(column.width), ' ');
        }
        break;
      }
      case ScoreColumn::Value::Time:
        cell = run.runValueGiven() ? rightAligned(printf1252("%.2f", run.runTime()), column.width)
                                   : std::string(static_cast<std::size_t>(column.width), ' ');
        break;
      case ScoreColumn::Value::TimePoints: {
        // Time points are the run points less the judges' total, cut to hundredths. Example: 15.20
        // - 11.40 gives 3.80. When either value is unset (negative), the cell shows 0.
        const bool both = run.runPoints >= 0 && run.totalPoints >= 0;
        cell = FormatScore(both ? cutHundredths(run.runPoints - run.totalPoints) : 0, column.width,
                           column.decimals);
        break;
      }
    }
    cells += cell;
  }
  // A run whose status is not Ok prints its status score instead of its run points.
  const double points = run.status != RunStatus::Ok ? statusScore(run.status) : run.runPoints;
  cells += FormatScore(points, l.runWidth, l.runDecimals);
  return cells;
}

}  // namespace velmora::report_detail
