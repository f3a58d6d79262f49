// The row layouts of the report catalogue: entrant lists, scoring sheets,
// run and event results, summaries, the combined and labels.
#include <cmath>

#include "model/event_kinds.h"
#include "model/meet.h"
#include "reports/report_job.h"
#include "scoring/duals.h"
#include "scoring/format_score.h"

namespace velmora::report_detail {
namespace {

// FIS meets get an extra FIS-code column; every heading and row writer below tests this same
// condition, so headings and rows agree on the column.
bool fisColumn(const Meet& meet) { return meet.meetType == MeetType::Fis; }

// " FIS#~~~ " goes before " Gp"; with heats "Gp" reads "Ht".
std::string adjustTemplate(const ReportJob& job, std::string heading) {
  // The FIS cell is inserted at the blank before "Gp", so the "Gp" found next is the same word,
  // shifted right; only its first occurrence is renamed, and dual events keep "Gp" even when they
  // use heats.
  const std::size_t gp = heading.find(" Gp");
  if (fisColumn(job.meet) && gp != std::string::npos) heading.insert(gp, " FIS#~~~ ");
  const Event* event = job.currentEvent();
  if (event && event->usesHeats && event->ruleSet != RuleSet::Duals) {
    const std::size_t at = heading.find("Gp");
    if (at != std::string::npos) heading.replace(at, 2, "Ht");
  }
  return heading;
}

// Grid columns at each blank that follows a word.
void registerWordEnds(ReportJob& job, const std::string& heading) {
  // Starting at 1 means position 0 is never a grid column, and a run of blanks gives one column
  // only: "Bib Name  Gp" gives columns 3 and 8.
  for (std::size_t i = 1; i < heading.size(); ++i) {
    if (heading[i] == ' ' && heading[i - 1] != ' ') {
      job.text.hints.gridColumns.push_back(static_cast<int>(i));
    }
  }
}

// The run-order position for the requested run; it is 0 for a list covering several events or for
// an entrant with no score in that run, and the rows print 0 as blanks.
int startPosition(const ReportJob& job, const Entrant& entrant) {
  if (!job.singleEvent()) return 0;
  const RunScore* run = findRunScore(entrant, job.event, job.request.run);
  return run ? run->runOrder : 0;
}

// A birth year of 0 prints nothing. Skateboard meets show two-digit year and month: 2009 and 3
// give "(09-03)". Other meets give "(09)" plus three blanks, so both forms are seven characters
// wide.
std::string birthYearText(const Meet& meet, const Entrant& entrant) {
  if (entrant.birthYear == 0) return {};
  if (meet.meetType == MeetType::Skateboard) {
    return printf1252("(%02d-%02d)", entrant.birthYear % 100, entrant.birthMonth % 100);
  }
  return printf1252("(%02d)   ", entrant.birthYear % 100);
}

// Right-aligned at the given width: fixed(3.5, 5, 2) gives " 3.50".
std::string fixed(double value, int width, int decimals) {
  return printf1252("%*.*f", width, decimals, value);
}

// A result in brackets of the summary with a qualifier: a DNS prints blank.
std::string summaryValue(double value) {
  // A DNS prints six blanks, the same width as the six-wide score printed for any other result.
  const std::optional<RunStatus> status = statusCarriedBy(value);
  if (status == RunStatus::Dns) return "      ";
  return FormatScore(value, 6, 2);
}

}  // namespace

// The single-page list uses a short template and the full list a wide one; in seed order the first
// word becomes the seed heading. The FIS and heat changes go in before the events, paid and
// alternates columns are appended, and the grid columns are taken from the finished heading.
void writeEntrantListHeading(ReportJob& job) {
  std::string heading;
  if (job.singlePage()) {
    heading = job.word(ReportsMsg::TemplateEntrantsSingle);
    if (job.request.order == ReportOrder::Seed)
      heading.replace(0, 3, job.word(ReportsMsg::VocSeedColumn));
  } else {
    heading = job.word(ReportsMsg::TemplateEntrants);
    if (job.request.order == ReportOrder::Seed) {
      const std::string& start = job.word(ReportsMsg::TemplateStartWord);
      heading.replace(0, start.size(), job.word(ReportsMsg::VocSeedStart));
    }
    heading = adjustTemplate(job, heading);
    // The events word is padded to three characters per event, matching the three characters each
    // row writes per event: for 5 events it is 15 wide.
    heading += "       " +
               printf1252("%-*s", 3 * job.meet.eventCount, job.word(ReportsMsg::VocEvents).c_str());
    if (job.request.option2) heading += job.word(ReportsMsg::VocPaidOwe);
    // The alternates column appears only when some entrant has alternates and the list is not for
    // women only.
    if (job.meet.anyAlternates && job.request.sex != SexChoice::Female) {
      heading += job.word(ReportsMsg::VocAlternates);
    }
  }
  if (job.singlePage()) heading = adjustTemplate(job, heading);
  registerWordEnds(job, heading);
  writeColumnHeading(job, heading);
}

// The single-page form holds only place (blank when place is 0), bib, a 13-character name, group
// and location; the full form adds the start column, IDs, year, events, payments and alternates.
void writeEntrantRow(ReportJob& job, const Entrant& entrant, int place) {
  const Meet& meet = job.meet;
  const std::string group = shownGroup(job, entrant);
  if (job.singlePage()) {
    const std::string first = place > 0 ? std::to_string(place) : std::string();
    job.text.appendLine(printf1252("%-3.3s%-4.4s %-13.13s %-3.3s %-3.3s", first.c_str(),
                                   std::to_string(entrant.bib).c_str(), entrant.name.c_str(),
                                   group.c_str(), shownLocation(meet, entrant).c_str()));
    return;
  }
  // In seed order for a single event, the start column shows the entrant's heat instead of the
  // run-order position.
  const int start = job.request.order == ReportOrder::Seed && job.singleEvent()
                        ? heatOf(entrant, job.event)
                        : startPosition(job, entrant);
  // A 0 start prints five blanks, the same width as "%4d ".
  const std::string startText = start > 0 ? printf1252("%4d ", start) : std::string(5, ' ');
  const std::string bib = printf1252("%4d", entrant.bib);
  const std::string year = birthYearText(meet, entrant);
  std::string line;
  if (fisColumn(meet)) {
    line = printf1252(" %-5.5s%-4.4s %-21.21s %-8.8s %-8.8s %-3s%-6s %-12.12s ", startText.c_str(),
                      bib.c_str(), entrant.name.c_str(), entrant.nationalId.c_str(),
                      entrant.fisCode.c_str(), group.c_str(), year.c_str(),
                      shownLocation(meet, entrant).c_str());
  } else {
    line = printf1252(" %-5.5s%-4.4s %-21.21s %-8.8s %-3s%-6s %-12.12s ", startText.c_str(),
                      bib.c_str(), entrant.name.c_str(), entrant.nationalId.c_str(), group.c_str(),
                      year.c_str(), shownLocation(meet, entrant).c_str());
  }
  line += "  ";
  for (int e = 0; e < meet.eventCount; ++e) {
    // Each event takes three characters whether or not the entrant entered it, so codes stay under
    // the same event in every row.
    line += entrant.entered[e] ? printf1252("%-2.2s ", meet.events[e].code.c_str()) : "   ";
  }
  // A fully paid entrant shows the amount with "Pd". Otherwise paid and owed are shown, and
  // "%5.0d" prints five blanks when nothing is owed: paid 20, owed 15 gives "   20   15". The
  // job's running totals are updated here.
  if (job.request.option2) {
    const int owed = entrant.totalCost - entrant.totalPaid;
    line += entrant.totalPaid > 0 && owed == 0 ? printf1252("%5d Pd  ", entrant.totalPaid)
                                               : printf1252("%5d%5.0d", entrant.totalPaid, owed);
    job.totalPaid += entrant.totalPaid;
    job.totalOwed += owed;
  }
  // A one-event list shows that event's alternate only; other lists show the first four events at
  // most. The letter follows the event index, capped at the fourth: event 2 with alternate 7 gives
  // " m07".
  if (entrant.hasAlternates) {
    static constexpr char kLetters[] = {'a', 's', 'm', 'c'};
    const int first = job.singleEvent() ? job.event : 0;
    const int last = job.singleEvent() ? job.event + 1 : std::min(4, meet.eventCount);
    for (int e = first; e < last; ++e) {
      const int alternate = entrant.alternate[e];
      line += alternate == 0 ? std::string("    ")
                             : printf1252(" %c%02d", kLetters[std::min(e, 3)], alternate);
    }
  }
  job.text.appendLine(line);
}

// Moguls sheets get an extra line first. The template is a shared part plus the boxes of the rule
// set; each '|' becomes a blank and its position a grid column, so the bars are not printed but
// grid lines fall there.
void writeSheetHeading(ReportJob& job) {
  const Event& event = *job.currentEvent();
  if (event.ruleSet == RuleSet::Moguls) job.text.emit(job.word(ReportsMsg::VocMogulsSheet));
  const ReportsMsg boxes = event.ruleSet == RuleSet::Aerials  ? ReportsMsg::TemplateSheetAerials
                           : event.ruleSet == RuleSet::Moguls ? ReportsMsg::TemplateSheetMoguls
                                                              : ReportsMsg::TemplateSheetOthers;
  std::string heading = job.word(ReportsMsg::TemplateSheet) + job.word(boxes);
  for (std::size_t i = 0; i < heading.size(); ++i) {
    if (heading[i] != '|') continue;
    heading[i] = ' ';
    job.text.hints.gridColumns.push_back(static_cast<int>(i));
  }
  writeColumnHeading(job, heading);
}

// Each skier takes four lines: the data line with two blank 20-wide boxes, two empty lines for
// writing, and the underline. The heat column is blank when the event does not use heats.
void writeSheetRow(ReportJob& job, const Entrant& entrant) {
  const Event& event = *job.currentEvent();
  const std::string heat =
      event.usesHeats ? std::to_string(heatOf(entrant, job.event)) : std::string();
  job.text.appendLine(printf1252(" %4d %4d %-21s %-3s  %-20s %-20s ", startPosition(job, entrant),
                                 entrant.bib, entrant.name.c_str(), heat.c_str(), "", ""));
  job.text.appendLine("");
  job.text.appendLine("");
  // The writing line under each skier.
  job.text.appendLine(std::string(78, '_'));
}

// Detailed event results show the cells of every run plus the event total; other formats show only
// the requested run.
void writeRunHeading(ReportJob& job) {
  const bool detailed = job.request.format == ReportFormat::EventDetailed;
  std::string heading = adjustTemplate(job, job.word(ReportsMsg::TemplateRun));
  if (job.twoLinesPerRun()) {
    // The turn judges end the first line; the air judges and the totals sit
    // under them on the second, as in every row.
    const std::size_t templateColumns = heading.size();
    // The second heading line starts blank over the template width, so its cells line up under the
    // first line's judge cells.
    std::string second(templateColumns, ' ');
    heading += scoreHeadingCells(job, false, CellPart::TurnJudges);
    second += scoreHeadingCells(job, false, CellPart::Rest);
    // The event column is added only when the layout gives it a width.
    if (detailed && job.layout.eventWidth > 0) {
      second += printf1252("%*s", job.layout.eventWidth, job.word(ReportsMsg::ColumnEvent).c_str());
    }
    writeTwoLineColumnHeading(job, heading, second, templateColumns);
    return;
  }
  if (detailed) {
    for (int r = 0; r < job.runs; ++r) heading += scoreHeadingCells(job, false);
    if (job.layout.eventWidth > 0) {
      const std::string label = job.word(ReportsMsg::ColumnEvent);
      heading += printf1252("%*s", job.layout.eventWidth, label.c_str());
    }
  } else {
    heading += scoreHeadingCells(job, false);
  }
  writeColumnHeading(job, heading);
}

namespace {

// Typed formulas after the row: on the same line, or as "J.n=formula=value"
// items on continuation lines no wider than the heading.
void appendFormulas(ReportJob& job, const Entrant& entrant, int r, std::string& line) {
  // None adds nothing. OneLine appends each typed formula to the row after a blank. The multi-line
  // form flushes the row first, then wraps items such as "J.2=3+4=7.0 " onto lines indented by
  // five blanks.
  if (job.request.formulas == FormulaDisplay::None) return;
  const RunScore* run = findRunScore(entrant, job.event, r);
  if (!run) return;
  // Capped at kMaxJudges, the size of the run's per-judge arrays.
  const int judges = job.layout.primaryJudges + job.layout.secondaryJudges;
  if (job.request.formulas == FormulaDisplay::OneLine) {
    for (int j = 0; j < judges && j < kMaxJudges; ++j) {
      if (!run->typedText[j].empty()) line += " " + run->typedText[j];
    }
    return;
  }
  job.text.appendLine(line);
  line.clear();
  const std::string indent(5, ' ');
  std::string continuation = indent;
  // At least 40 characters, so a narrow heading still leaves room for a few items per line.
  const std::size_t width = static_cast<std::size_t>(std::max(job.headingWidth, 40));
  for (int j = 0; j < judges && j < kMaxJudges; ++j) {
    if (run->typedText[j].empty()) continue;
    const std::string item = printf1252("J.%d=%s=%s ", j + 1, run->typedText[j].c_str(),
                                        FormatScore(run->judge[j], 1, 1).c_str());
    // A line wraps only once it holds an item, so an item wider than the limit still goes alone on
    // its own line.
    if (continuation.size() > indent.size() && continuation.size() + item.size() > width) {
      job.text.appendLine(continuation);
      continuation = indent;
    }
    continuation += item;
  }
  // The unfinished last line is left in line for the caller to write; with no typed formulas line
  // stays empty and the caller writes nothing.
  if (continuation.size() > indent.size()) line = continuation;
}

// Place, bib, a 17-character name, the FIS code on FIS meets, group and location; the two-line
// layout indents by the width of this text.
std::string runRowStart(const ReportJob& job, const Entrant& entrant, int place) {
  const std::string group = shownGroup(job, entrant);
  const std::string location = shownLocation(job.meet, entrant);
  if (fisColumn(job.meet)) {
    return printf1252("%3d%4d %-17.17s %-7.7s %-3.3s %-3.3s", place, entrant.bib,
                      entrant.name.c_str(), entrant.fisCode.c_str(), group.c_str(),
                      location.c_str());
  }
  return printf1252("%3d%4d %-17.17s %-3.3s %-3.3s", place, entrant.bib, entrant.name.c_str(),
                    group.c_str(), location.c_str());
}

}  // namespace

void writeRunRow(ReportJob& job, const Entrant& entrant, int place) {
  std::string line = runRowStart(job, entrant, place);
  if (job.twoLinesPerRun()) {
    // Two lines per run; the lines after the first are indented to the
    // judges' column, so they start blank and are not rows of their own.
    const std::string indent(line.size(), ' ');
    const bool detailed = job.request.format == ReportFormat::EventDetailed;
    // Detailed results cover every run; other formats cover only the requested run.
    const int firstRun = detailed ? 0 : job.request.run;
    const int lastRun = detailed ? job.runs - 1 : job.request.run;
    for (int r = firstRun; r <= lastRun; ++r) {
      if (r > firstRun) line = indent;
      line += scoreCells(job, entrant, r, CellPart::TurnJudges);
      job.text.appendLine(line);
      line = indent + scoreCells(job, entrant, r, CellPart::Rest);
    }
    // The event total ends the second line of the last run.
    if (detailed && job.layout.eventWidth > 0) {
      line += FormatScore(entrant.eventScore[job.event], job.layout.eventWidth,
                          job.layout.eventDecimals);
    }
    // Formulas are shown for the last run covered only.
    appendFormulas(job, entrant, lastRun, line);
    if (!line.empty()) job.text.appendLine(line);
    return;
  }
  if (job.request.format == ReportFormat::EventDetailed) {
    // All runs' cells go on one line, then the event total; formulas come from the last run (runs
    // - 1).
    for (int r = 0; r < job.runs; ++r) line += scoreCells(job, entrant, r);
    if (job.layout.eventWidth > 0) {
      line += FormatScore(entrant.eventScore[job.event], job.layout.eventWidth,
                          job.layout.eventDecimals);
    }
    const int formulaRun = job.runs - 1;
    appendFormulas(job, entrant, formulaRun, line);
  } else {
    line += scoreCells(job, entrant, job.request.run);
    appendFormulas(job, entrant, job.request.run, line);
  }
  // After multi-line formulas, line holds only the last continuation, or nothing.
  if (!line.empty()) job.text.appendLine(line);
}

namespace {

// The column set of the event summary, chosen by summaryKind.
enum class SummaryKind { Points, Qualified, Phases, Duals, DualsQualified };

// A negative QualifierOf means the event has no qualifier. Dual events give DualsQualified only
// with a qualifier in the multi-event finals format. Other events give Phases with a qualifier and
// phased runs, Qualified with a qualifier alone, and Points otherwise.
SummaryKind summaryKind(const ReportJob& job) {
  const Event& event = *job.currentEvent();
  const bool qualifier = QualifierOf(job.meet, job.event) >= 0;
  if (event.ruleSet == RuleSet::Duals) {
    return qualifier && job.request.format == ReportFormat::MultiFinals
               ? SummaryKind::DualsQualified
               : SummaryKind::Duals;
  }
  if (qualifier && RunInPhases(event)) return SummaryKind::Phases;
  return qualifier ? SummaryKind::Qualified : SummaryKind::Points;
}

}  // namespace

// Points and Qualified share the points template.
void writeSummaryHeading(ReportJob& job) {
  ReportsMsg id = ReportsMsg::TemplateSummaryPoints;
  switch (summaryKind(job)) {
    case SummaryKind::Phases: id = ReportsMsg::TemplateSummaryPhases; break;
    case SummaryKind::Duals: id = ReportsMsg::TemplateSummaryDuals; break;
    case SummaryKind::DualsQualified: id = ReportsMsg::TemplateSummaryDualsQualifier; break;
    case SummaryKind::Points:
    case SummaryKind::Qualified: break;
  }
  writeColumnHeading(job, adjustTemplate(job, job.word(id)));
}

void writeSummaryRow(ReportJob& job, const Entrant& entrant) {
  const int e = job.event;
  const Event& event = *job.currentEvent();
  const std::string group = shownGroup(job, entrant);
  const std::string location = shownLocation(job.meet, entrant);
  // The place comes from the entrant's event rank, not from the caller.
  const int place = entrant.eventRank[e];
  std::string line = fisColumn(job.meet)
                         ? printf1252("%3d %4d %-20.20s %-7.7s %-3.3s %-12.12s", place, entrant.bib,
                                      entrant.name.c_str(), entrant.fisCode.c_str(), group.c_str(),
                                      location.c_str())
                         : printf1252("%3d %4d %-20.20s %-3.3s %-12.12s", place, entrant.bib,
                                      entrant.name.c_str(), group.c_str(), location.c_str());
  const double result = entrant.eventScore[e];
  const int q = QualifierOf(job.meet, e);
  switch (summaryKind(job)) {
    // Shows the event result and the qualifier result in brackets, e.g. "  (45.20, 41.10)"; a DNS
    // in either one prints blank.
    case SummaryKind::Qualified:
      line += printf1252("  (%s, %s)", summaryValue(result).c_str(),
                         summaryValue(entrant.eventScore[q]).c_str());
      break;
    case SummaryKind::Phases: {
      const std::string phase = phaseMark(entrant, e);
      line += printf1252("     %-3.3s %s   %s", phase.c_str(), FormatScore(result, 6, 2).c_str(),
                         FormatScore(entrant.bestRunValue[e], 6, 2).c_str());
      break;
    }
    case SummaryKind::Points: {
      // Big air, halfpipe and features scores show one decimal; all other rule sets show two.
      const bool tenths = event.ruleSet == RuleSet::BigAir || event.ruleSet == RuleSet::Halfpipe ||
                          event.ruleSet == RuleSet::Features;
      line += " " + FormatScore(result, 6, tenths ? 1 : 2);
      break;
    }
    case SummaryKind::Duals:
    case SummaryKind::DualsQualified: {
      const std::string label = dualFinishLabel(job, result, entrant.sex);
      // A result carrying a status (negative) prints a total of 0.00.
      const double total = result > 0 ? result : 0;
      // Outside the multi-event finals only the finish label and the total are shown.
      if (job.request.format != ReportFormat::MultiFinals) {
        line += printf1252("  %-7.7s %5.2f", label.c_str(), total);
        break;
      }
      // A skier who never raced the bracket, or left it with a status,
      // did not finish it.
      const bool finished = result >= 0 && BracketPosition(entrant, e, 0) > 0;
      // The loss count for a finished skier, else "dnf".
      const std::string losses =
          finished ? std::to_string(DualLosses(job.meet, entrant, e)) : std::string("dnf");
      // The qualified form adds the qualifier event's score between the seed and the total.
      if (summaryKind(job) == SummaryKind::Duals) {
        line += printf1252("  %-7.7s(%4.4s,%5d)   = %5.2f", label.c_str(), losses.c_str(),
                           entrant.seed[e], total);
      } else {
        line +=
            printf1252("  %-7.7s(%4.4s,%5d,%6.6s)   = %5.2f", label.c_str(), losses.c_str(),
                       entrant.seed[e], FormatScore(entrant.eventScore[q], 6, 2).c_str(), total);
      }
      break;
    }
  }
  job.text.appendLine(line);
}

// The total encodes how far a skier got. The steps are scanned in descending order and the first
// one the total is strictly above wins: 29.7 gives the first-place word, 28.7 third, 20 "top 32",
// and a total of 4 or less gives an empty label. Without a women's or men's runoff, totals between
// 28 and 29 read "top 4" and those between 26 and 28 read "top 8": 26.5 with runoff 2 is "top 8",
// not seventh.
std::string dualFinishLabel(const ReportJob& job, double total, char sex) {
  const Event& event = *job.currentEvent();
  const int runoff = sex == 'F' ? event.runoffFemale : event.runoffMale;
  // Without a runoff the places it would decide are shared.
  if (runoff < 4 && total > 28 && total < 29)
    return printf1252(job.word(ReportsMsg::PlaceTop).c_str(), 4);
  if (runoff < 8 && total > 26 && total < 28)
    return printf1252(job.word(ReportsMsg::PlaceTop).c_str(), 8);
  struct Step {
    double above;
    ReportsMsg word;
    int top;
  };
  static constexpr Step kSteps[] = {
      {29.5, ReportsMsg::PlaceFirst, 0},   {29, ReportsMsg::PlaceSecond, 0},
      {28.5, ReportsMsg::PlaceThird, 0},   {28, ReportsMsg::PlaceFourth, 0},
      {27.5, ReportsMsg::PlaceFifth, 0},   {27, ReportsMsg::PlaceSixth, 0},
      {26.3, ReportsMsg::PlaceSeventh, 0}, {25, ReportsMsg::PlaceEighth, 0},
      {23, ReportsMsg::PlaceTop, 16},      {18, ReportsMsg::PlaceTop, 32},
      {11, ReportsMsg::PlaceTop, 64},      {4, ReportsMsg::PlaceTop, 128},
  };
  for (const Step& step : kSteps) {
    if (total <= step.above) continue;
    // The "top" word is a format filled in with the count of places; the other words are used as
    // they are.
    return step.top > 0 ? printf1252(job.word(step.word).c_str(), step.top) : job.word(step.word);
  }
  return {};
}

// One seven-character cell (a blank and a six-wide code) per event in the combined, matching the
// seven characters each row writes per such event.
void writeCombinedHeading(ReportJob& job) {
  std::string heading = job.word(ReportsMsg::TemplateRun);
  for (int e = 0; e < job.meet.eventCount; ++e) {
    if (job.meet.events[e].inCombined)
      heading += printf1252(" %6.6s", job.meet.events[e].code.c_str());
  }
  heading += job.word(ReportsMsg::VocCombined);
  writeColumnHeading(job, heading);
}

void writeCombinedRow(ReportJob& job, const Entrant& entrant) {
  const Meet& meet = job.meet;
  // With bibs given per event, no single bib identifies the skier, so the column is blank.
  const std::string bib = meet.bibsByEvent ? std::string() : std::to_string(entrant.bib);
  const std::string group = shownGroup(job, entrant);
  std::string line = printf1252("%3d   %-4.4s %-20.20s %-3.3s", entrant.place, bib.c_str(),
                                entrant.name.c_str(), group.c_str());
  if (job.request.format == ReportFormat::FreestylePoints) {
    // The points format adds an ID column: the FIS code on FIS meets, else the national ID.
    const std::string& id = fisColumn(meet) ? entrant.fisCode : entrant.nationalId;
    line += printf1252(" %-9s", id.c_str());
  }
  for (int e = 0; e < meet.eventCount; ++e) {
    if (!meet.events[e].inCombined) continue;
    const double points = entrant.combinedPoints[e];
    // Each combined event takes seven characters: blanks when there are no points, " 12.50 " when
    // they count, "(12.50)" when they are dropped from the total.
    if (points <= 0) {
      line += "       ";
    } else if (entrant.countsInCombined[e]) {
      line += " " + fixed(points, 5, 2) + " ";
    } else {
      line += "(" + fixed(points, 5, 2) + ")";
    }
  }
  line += "    " + FormatScore(entrant.combinedTotal, 7, 2);
  // The checksum sums only positive totals, and only for the points format.
  if (job.request.format == ReportFormat::FreestylePoints && entrant.combinedTotal > 0) {
    job.checksum += entrant.combinedTotal;
  }
  job.text.appendLine(line);
}

void writeLabel(ReportJob& job, const Entrant& entrant) {
  // Five lines per label: the name, the bib, then three empty lines, written through emit rather
  // than as report rows.
  job.text.emit(printf1252("%s\n Bib #%d\n\n\n\n", entrant.name.c_str(), entrant.bib));
}

}  // namespace velmora::report_detail
