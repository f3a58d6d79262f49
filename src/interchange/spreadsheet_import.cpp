/*
 * Imports an entrant spreadsheet into a meet by rewriting each data row as six entrant-line tokens
 * and handing them to readEntrantTokens. importSpreadsheet reads the lines and takes the first
 * line with at least two commas as the header. readHeader maps that line's cells to column kinds
 * or event columns, asking the user about any it cannot place. rowTokens then builds each row's
 * tokens from that Columns record and the default sex and event code. ctx.fileLine is set only
 * around each reader call, and the meet is recomputed once after the rows.
 */
#include "interchange/spreadsheet_import.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/context.h"
#include "core/text_clean.h"
#include "core/text_format.h"
#include "document/meet_file.h"
#include "interchange/interchange_messages.h"
#include "interchange/spreadsheet_cells.h"
#include "scoring/run_score.h"

namespace velmora {
namespace {

// Marks a column kind the header did not name; real column indexes start at 0.
constexpr int kNoColumn = -1;

// A header column that names an event: any non-empty cell in it registers the row's entrant under
// that event's code.
struct EventColumn {
  int column = 0;
  std::string code;  // the event's userEvent
};

// What the header says about the columns.
struct Columns {
  // Column index per ColumnKind, indexed by the enum's value; kColumnKinds equals the enum's
  // eleven kinds, which keeps that indexing in range.
  std::array<int, kColumnKinds> of{};
  std::vector<EventColumn> events;
  std::string surnameHeader;
  // Set when the user refused an unknown header or no surname column was found; the import then
  // reads no rows.
  bool abandoned = false;

  Columns() { of.fill(kNoColumn); }
  int column(ColumnKind kind) const { return of[static_cast<std::size_t>(kind)]; }
  bool has(ColumnKind kind) const { return column(kind) != kNoColumn; }
};

// An event named by a header: by its identifiers, its userEvent or its title.
int eventNamedBy(const Meet& meet, std::string_view header) {
  // Each of the event's four names goes through headerKey, so case, blanks and punctuation are
  // ignored as for column headers; the first event in meet order with a matching name wins.
  const std::string key = headerKey(header);
  if (key.empty()) return -1;
  for (int e = 0; e < meet.eventCount; ++e) {
    const Event& ev = meet.events[e];
    for (const std::string* name : {&ev.eventIdFemale, &ev.eventIdMale, &ev.userEvent, &ev.title}) {
      if (headerKey(*name) == key) return e;
    }
  }
  return -1;
}

Columns readHeader(ProgramContext& ctx, const Meet& meet, const std::vector<std::string>& cells) {
  Columns columns;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int column = static_cast<int>(i);
    // A column without a heading (a trailing comma) names nothing to ask about.
    if (cells[i].empty()) continue;
    // Column kinds are tried before events, so an event whose name reduces to a synonym's key,
    // such as one titled "Bib", is read as that column. When two headers give the same kind, the
    // later column replaces the earlier.
    if (const auto kind = columnKindOf(cells[i])) {
      columns.of[static_cast<std::size_t>(*kind)] = column;
      if (*kind == ColumnKind::Surname) columns.surnameHeader = cells[i];
    } else if (const int e = eventNamedBy(meet, cells[i]); e >= 0) {
      columns.events.push_back({column, meet.events[e].userEvent});
    } else {
      const std::string question =
          formatRuntime(ctx.text(InterchangeMsg::UnknownColumn), cells[i].c_str());
      // Any answer other than Yes abandons the import, but the loop goes on and still asks about
      // the remaining unknown headers.
      if (ctx.say(question, Buttons::YesNo, Icon::Question) != Answer::Yes) {
        columns.abandoned = true;
      }
    }
  }
  return columns;
}

std::string cellOf(const std::vector<std::string>& cells, int column) {
  // A row shorter than the header, or a kind with no column (kNoColumn), reads as an empty cell.
  if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) return {};
  return withoutLineBreaks(cells[static_cast<std::size_t>(column)]);
}

// A registration code as the events token spells it: a one-character code is
// padded with "1".
void appendCode(std::string& token, const std::string& code) {
  // Example: code "S" adds "S1", code "GS" adds "GS" unchanged, and an empty code adds nothing.
  token += code;
  if (code.size() == 1) token += '1';
}

char sexOf(char defaultSex, const std::string& sexCell) {
  // A sex given by the caller overrides the row's cell. importSpreadsheet passes '?' whenever the
  // file has a sex column, so then only the cell's first letter counts: "male" gives 'M', "Female"
  // gives 'F', and anything else gives '?'.
  if (defaultSex != '?') return defaultSex;
  if (sexCell.empty()) return '?';
  if (sexCell[0] == 'M' || sexCell[0] == 'm') return 'M';
  if (sexCell[0] == 'F' || sexCell[0] == 'f') return 'F';
  return '?';
}

// The entrant-line tokens of a row: name, location, group, identifier, bib,
// events.
std::vector<std::string> rowTokens(const Columns& columns, const std::vector<std::string>& cells,
                                   char defaultSex, const std::string& defaultEventCode) {
  auto cell = [&](ColumnKind kind) { return cellOf(cells, columns.column(kind)); };
  std::string name = cell(ColumnKind::Surname);
  if (const std::string given = cell(ColumnKind::GivenNames); !given.empty()) {
    // Surname and given names are joined with a comma: "Smith" and "Anna" give "Smith,Anna".
    name += "," + given;
  }
  std::string location = cell(ColumnKind::Club);
  // The nation is joined to the club with '~' unless its cell begins with '0'; the FIS code is
  // joined to the national identifier with '/' by the same rule below.
  if (const std::string nation = cell(ColumnKind::Nation); !nation.starts_with('0')) {
    location += "~" + nation;
  }
  const std::string born = cell(ColumnKind::BirthYear);
  std::string group(1, sexOf(defaultSex, cell(ColumnKind::Sex)));
  // Only the text after the birth cell's last '/' is kept, so "12/03/2008" and "2008" both give
  // "2008", and the group reads like "F/2008".
  group += "/" + born.substr(born.rfind('/') == std::string::npos ? 0 : born.rfind('/') + 1);
  std::string id = cell(ColumnKind::NationalId);
  if (const std::string fis = cell(ColumnKind::FisCode); !fis.starts_with('0')) id += "/" + fis;

  std::string events;
  // Example: event columns with codes "SL" and "GS" and a row marked only under the first give
  // "SL"; the free-text Events cell is appended after the codes.
  for (const EventColumn& column : columns.events) {
    if (!cellOf(cells, column.column).empty()) appendCode(events, column.code);
  }
  // Without any event column every row gets the default event's code, which adds nothing when no
  // default was chosen.
  if (columns.events.empty()) appendCode(events, defaultEventCode);
  events += cell(ColumnKind::Events);
  // No registration at all is written as the reader's "none".
  if (events.empty()) events = "0";
  return {name, location, group, id, cell(ColumnKind::Bib), events};
}

}  // namespace

SpreadsheetImport importSpreadsheet(ProgramContext& ctx, Meet& meet, std::string_view fileBytes,
                                    char defaultSex, const std::string& defaultEventCode) {
  SpreadsheetImport result;
  const std::vector<std::string> lines = spreadsheetLines(fileBytes);
  // Lines before the header, such as a title row, are skipped; a line needs two commas, that is
  // three columns, to count as the header.
  const auto header = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return std::count(line.begin(), line.end(), ',') >= 2;
  });
  if (header == lines.end()) {
    ctx.say(InterchangeMsg::NoHeader);
    result.end = SpreadsheetEnd::NoHeader;
    return result;
  }
  Columns columns = readHeader(ctx, meet, splitCells(*header));
  // A missing surname column abandons the import even when every header was accepted.
  if (!columns.has(ColumnKind::Surname)) {
    ctx.say(InterchangeMsg::NoSurnameColumn);
    columns.abandoned = true;
  }
  if (columns.abandoned) {
    result.end = SpreadsheetEnd::Abandoned;
    return result;
  }
  // The user is asked only when no column can give events and either the default sex or the
  // default event is lacking. OK goes on with the rows anyway; any other answer stops before a row
  // is read.
  const bool noEvents = columns.events.empty() && !columns.has(ColumnKind::Events);
  if (noEvents && (defaultSex == '?' || defaultEventCode.empty()) &&
      ctx.say(InterchangeMsg::NoEventsDefined, Buttons::OkCancel) != Answer::Ok) {
    result.end = SpreadsheetEnd::Cancelled;
    return result;
  }
  // The file says each row's sex.
  if (columns.has(ColumnKind::Sex)) defaultSex = '?';

  // The surname header's key is used to spot copies of the header line among the rows.
  const std::string surnameKey = headerKey(columns.surnameHeader);
  for (auto row = header + 1; row != lines.end(); ++row) {
    // Lines without any comma, such as notes between rows, are skipped.
    if (row->find(',') == std::string::npos) continue;
    const std::vector<std::string> cells = splitCells(*row);
    // A header repeated inside the file adds nobody.
    if (headerKey(cellOf(cells, columns.column(ColumnKind::Surname))) == surnameKey) continue;
    const std::vector<std::string> tokens = rowTokens(columns, cells, defaultSex, defaultEventCode);
    // A row with neither surname nor given names adds nobody; a row with only given names still
    // goes on, its name starting with a comma.
    if (tokens[0].empty()) continue;
    // The reader's messages about the row say which line of the file it is.
    ctx.fileLine = static_cast<int>(std::min<std::ptrdiff_t>(row - lines.begin() + 1, INT_MAX));
    const TokenLineEnd end = readEntrantTokens(ctx, meet, tokens);
    // Reset so that messages raised after this row do not name its line.
    ctx.fileLine = 0;
    // Only rows the reader reports as Added are counted.
    if (end == TokenLineEnd::Added) ++result.entrants;
    // When the meet is full the loop stops, but the entrants already added stay, and they are
    // recomputed and counted below.
    if (end == TokenLineEnd::EntrantLimit) {
      result.end = SpreadsheetEnd::EntrantLimit;
      break;
    }
  }
  // Reached on a complete import and at the entrant limit; the early returns above leave the meet
  // untouched and skip both the recompute and the count message.
  RecomputeAll(ctx, meet);
  ctx.say(formatRuntime(ctx.text(InterchangeMsg::CompetitorsMerged), result.entrants));
  return result;
}

}  // namespace velmora
