/*
 * Turns the bytes of a people file into PeopleRecord values and back. readPeopleRecords walks the
 * text line by line with nextLine, takes the column layout from the header, repairs Canadian bytes
 * when asked, and splits each later line into at most kColumns trimmed fields. It fills one reused
 * record per line and hands it to the caller. readPeopleFile collects those records, and
 * writePeopleFile writes records at the same column positions so the reader gives them back; both
 * directions share the Column enum.
 */
#include "registry/people_file.h"

#include <climits>

#include "core/cp1252.h"

namespace velmora {
namespace {

// peopleFileInfo indexes this by the PeopleFileKind value, so the rows must stay in the enum's
// order. The flags follow PeopleFileInfo's fields: currentYear, isUs, canadianBytes.
const std::array<PeopleFileInfo, 4> kFiles = {{
    {"people.txt", true, true, false},
    {"people_LastYear.txt", false, true, false},
    {"people_CAN.txt", true, false, true},
    {"people_LastYear_CAN.txt", false, false, true},
}};

// Columns of a line. The older layout has the FIS code where the current one
// has slopestyle points, and no column after it.
enum Column : std::size_t {
  kColMemberTypes = 0,
  kColLastName = 1,
  kColFirstName = 2,
  kColDivision = 3,
  kColNationalId = 4,
  kColSex = 5,
  kColBirthDate = 6,
  kColClub = 7,
  kColDuals = 9,
  kColHalfpipe = 11,
  kColBigAir = 12,
  kColSlopestyle = 14,
  kColOlderFis = 14,
  kColFis = 15,
  kColumns = 16,
};

// The layout depends only on whether the header contains this text. Of the two headers below,
// which writePeopleFile emits, only the current one contains it, so a written file reads back in
// its own layout.
constexpr std::string_view kCurrentLayoutMark = " SS,";
constexpr std::string_view kCurrentHeader =
    "Type, Last, First, Div, Number, Sex, Born, Club, -, DM, -, HP, BA, -, SS, FIS";
constexpr std::string_view kOlderHeader =
    "Type, Last, First, Div, Number, Sex, Born, Club, -, DM, -, HP, BA, -, FIS";

bool isWhite(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimWhite(std::string_view text) {
  while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
  return text;
}

// Three letters of the Canadian files come under the bytes of another code
// page.
void fixCanadianBytes(std::string& line) {
  for (char& c : line) {
    switch (static_cast<unsigned char>(c)) {
      case 0x8E: c = '\xE9'; break;  // é
      case 0xC8: c = '\xF4'; break;  // ô
      case 0x83: c = '\xC9'; break;  // É
      default: break;
    }
  }
}

// The first kColumns fields of a line, trimmed; the rest stay empty.
std::array<std::string_view, kColumns> splitFields(std::string_view line) {
  // Example: "A , B" gives fields 0 and 1 as "A" and "B" and leaves the rest empty. On a line with
  // more than sixteen fields, field 15 keeps only the text up to its next comma and the remainder
  // is dropped.
  std::array<std::string_view, kColumns> fields{};
  std::size_t column = 0;
  while (column < kColumns) {
    const std::size_t comma = line.find(',');
    fields[column++] = trimWhite(line.substr(0, comma));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return fields;
}

// Whatever follows the number (a remark) is dropped.
std::string_view firstWord(std::string_view text) {
  return trimWhite(text.substr(0, text.find(' ')));
}

// A cut that ends in a blank would keep it.
std::string_view clubOf(std::string_view text) { return trimWhite(text.substr(0, kClubLength)); }

// Fills the record from a line's fields, reusing its strings.
void fillRecord(PeopleRecord& record, const std::array<std::string_view, kColumns>& fields,
                PeopleLayout layout) {
  record.memberTypes.assign(fields[kColMemberTypes]);
  record.lastName.assign(fields[kColLastName]);
  record.firstName.assign(fields[kColFirstName]);
  record.division.assign(fields[kColDivision]);
  record.nationalId.assign(fields[kColNationalId]);
  record.sex.assign(fields[kColSex]);
  record.birthDate.assign(fields[kColBirthDate]);
  record.club.assign(clubOf(fields[kColClub]));
  record.dualsPoints = leadingNumber(fields[kColDuals]);
  record.halfpipePoints = leadingNumber(fields[kColHalfpipe]);
  record.bigAirPoints = leadingNumber(fields[kColBigAir]);
  if (layout == PeopleLayout::Current) {
    record.slopestylePoints = leadingNumber(fields[kColSlopestyle]);
    record.fisCode.assign(firstWord(fields[kColFis]));
  } else {
    // There is no slopestyle column, so big air stands in; this is why the writer expects
    // older-layout records to have equal values.
    record.slopestylePoints = record.bigAirPoints;
    record.fisCode.assign(firstWord(fields[kColOlderFis]));
  }
}

// The next line of the text without its line end; false at the end.
bool nextLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  const std::size_t end = rest.find('\n');
  line = rest.substr(0, end);
  // Without a final line end, the whole rest is the last line. After a final '\n' the rest is
  // empty, so no empty last line is returned.
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  // CR LF endings lose their CR as well, so Windows and Unix line ends read alike.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

}  // namespace

const PeopleFileInfo& peopleFileInfo(PeopleFileKind kind) {
  return kFiles[static_cast<std::size_t>(kind)];
}

int leadingNumber(std::string_view text) {
  // Adding up in long long lets the check catch the step past INT_MAX before it can overflow.
  // "2008-03" gives 2008; "-5" and "" give 0.
  long long value = 0;
  for (char c : text) {
    if (!isAsciiDigit(c)) break;
    value = value * 10 + (c - '0');
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

PeopleFileSummary readPeopleRecords(std::string_view bytes, bool canadianBytes,
                                    const std::function<void(const PeopleRecord&)>& take) {
  PeopleFileSummary summary;
  std::string_view rest = bytes;
  std::string_view line;
  // Empty bytes give the default summary: older layout, no lines.
  if (!nextLine(rest, line)) return summary;
  summary.layout = line.find(kCurrentLayoutMark) != std::string_view::npos ? PeopleLayout::Current
                                                                           : PeopleLayout::Older;
  std::string fixed;
  PeopleRecord record;
  while (nextLine(rest, line)) {
    // This is set before the last-name check, so a blank or nameless line still counts as a line
    // even though it gives no record.
    summary.hasLines = true;
    if (canadianBytes) {
      fixed.assign(line);
      fixCanadianBytes(fixed);
      // From here on, line views `fixed`, which stays alive while the fields are used below; the
      // buffer is reused across lines.
      line = fixed;
    }
    const auto fields = splitFields(line);
    if (fields[kColLastName].empty()) continue;
    fillRecord(record, fields, summary.layout);
    // The record is refilled in place on the next line, so `take` must copy whatever it keeps.
    take(record);
  }
  return summary;
}

PeopleFile readPeopleFile(std::string_view bytes, bool canadianBytes) {
  PeopleFile file;
  const PeopleFileSummary summary =
      readPeopleRecords(bytes, canadianBytes,
                        [&file](const PeopleRecord& record) { file.records.push_back(record); });
  file.layout = summary.layout;
  file.hasLines = summary.hasLines;
  return file;
}

std::string writePeopleFile(PeopleLayout layout, std::span<const PeopleRecord> records) {
  const bool current = layout == PeopleLayout::Current;
  std::string out(current ? kCurrentHeader : kOlderHeader);
  out += "\r\n";
  for (const PeopleRecord& record : records) {
    std::array<std::string, kColumns> fields{};
    fields[kColMemberTypes] = record.memberTypes;
    fields[kColLastName] = record.lastName;
    fields[kColFirstName] = record.firstName;
    fields[kColDivision] = record.division;
    fields[kColNationalId] = record.nationalId;
    fields[kColSex] = record.sex;
    fields[kColBirthDate] = record.birthDate;
    fields[kColClub] = record.club;
    fields[kColDuals] = std::to_string(record.dualsPoints);
    fields[kColHalfpipe] = std::to_string(record.halfpipePoints);
    fields[kColBigAir] = std::to_string(record.bigAirPoints);
    if (current) {
      fields[kColSlopestyle] = std::to_string(record.slopestylePoints);
      fields[kColFis] = record.fisCode;
    } else {
      fields[kColOlderFis] = record.fisCode;
    }
    // The older layout ends at its FIS column, index 14, so it writes 15 fields; columns 8, 10 and
    // 13 stay empty in both layouts.
    const std::size_t count = current ? kColumns : kColOlderFis + 1;
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0) out += ',';
      out += fields[i];
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace velmora
