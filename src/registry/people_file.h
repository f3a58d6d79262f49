#pragma once
// The people files: the national associations' member lists, one per nation
// and year, comma-separated Windows-1252 text read as published. The first
// line is a header that only decides the column layout; every later line is
// one member.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The four files in the order they are read.
enum class PeopleFileKind { UsCurrent, UsLastYear, CanadaCurrent, CanadaLastYear };
inline constexpr std::array<PeopleFileKind, 4> kPeopleFileOrder = {
    PeopleFileKind::UsCurrent, PeopleFileKind::UsLastYear, PeopleFileKind::CanadaCurrent,
    PeopleFileKind::CanadaLastYear};

struct PeopleFileInfo {
  std::string_view fileName;  // in the home folder
  bool currentYear;
  bool isUs;
  // Canadian files carry three accented letters under other bytes.
  bool canadianBytes;
};
const PeopleFileInfo& peopleFileInfo(PeopleFileKind kind);

// The current layout has slopestyle points of their own (its header holds
// " SS,"); the older one takes slopestyle from big air and has the FIS code
// where the current one has slopestyle.
enum class PeopleLayout { Older, Current };

// Of a club only this many characters are kept.
inline constexpr std::size_t kClubLength = 15;

// One line of a people file, its fields trimmed of white space.
struct PeopleRecord {
  std::string memberTypes;  // letters; 'O' marks a national official
  std::string lastName;     // never empty: a line without one is no record
  std::string firstName;
  std::string division;
  std::string nationalId;
  std::string sex;
  std::string birthDate;
  std::string club;  // at most 15 characters
  int dualsPoints = 0;
  int halfpipePoints = 0;
  int bigAirPoints = 0;
  int slopestylePoints = 0;
  std::string fisCode;  // up to the field's first blank

  bool isOfficial() const { return memberTypes.find('O') != std::string::npos; }
  bool operator==(const PeopleRecord&) const = default;
};

struct PeopleFile {
  PeopleLayout layout = PeopleLayout::Older;
  // At least one line follows the header (even one that gives no record).
  bool hasLines = false;
  std::vector<PeopleRecord> records;  // in file order
};

struct PeopleFileSummary {
  PeopleLayout layout = PeopleLayout::Older;
  bool hasLines = false;
};

// Reads any bytes; nothing is refused. A field beyond the end of a line is
// empty; points are the value of the field's leading digits (0 without any).
// Each record goes to `take` in file order; the record is reused from line to
// line, so a national list is read without holding all its records.
PeopleFileSummary readPeopleRecords(std::string_view bytes, bool canadianBytes,
                                    const std::function<void(const PeopleRecord&)>& take);

// The same, keeping every record.
PeopleFile readPeopleFile(std::string_view bytes, bool canadianBytes);

// A people file of the layout holding the records, lines ending in CR LF. The
// records are ones the reader gives (no comma or line break in a field, no
// white space at either end, the older layout's slopestyle equal to its big
// air); reading the text again gives them back.
std::string writePeopleFile(PeopleLayout layout, std::span<const PeopleRecord> records);

// The value of the leading digits of a text, 0 without any; too large a value
// stops at the largest int.
int leadingNumber(std::string_view text);

}  // namespace velmora
