#pragma once
// The meet-code table: which rule family and level each kind of meet follows.

#include <optional>
#include <string_view>

namespace velmora {

struct Meet;

// The rule family a meet follows, named in files and tables by its letter.
enum class MeetType : char {
  Ussa = 'A',
  Eqs = 'B',
  Rocky = 'R',
  Canada = 'C',
  Fis = 'N',
  Skateboard = 'S',
};

char meetTypeLetter(MeetType type);
// Case-sensitive; nothing for a letter that names no rule family.
std::optional<MeetType> meetTypeFromLetter(char letter);

struct MeetCodeInfo {
  std::string_view code;
  MeetType type;
  int level;
  std::string_view shownAs;  // the meet-options label
};

inline constexpr int kMeetCodeCount = 18;

enum MeetCodeIndex : int {
  kCodeDIV = 0,
  kCodeJUN = 1,
  kCodeQAL = 2,
  kCodeEQS = 3,
  kCodeROC = 4,
  kCodeCAN = 5,
  kCodeCJO = 6,
  kCodeCBJ = 7,
  kCodeCWG = 8,
  kCodeAUS = 9,
  kCodeNAT = 10,
  kCodeSEL = 11,
  kCodeCFS = 12,
  kCodeNOR = 13,
  kCodeAWC = 14,
  kCodeWOR = 15,
  kCodeREV = 16,
  kCodeSKB = 17,
};

// Entry for index 0..17; any other index gives the DIV entry.
const MeetCodeInfo& meetCodeInfo(int index);

// Index of a three-letter code (exact, upper case), or -1.
int findMeetCode(std::string_view code);

// The first code of the table that follows the rule family (DIV for USSA).
int firstMeetCodeOf(MeetType type);

// USSA rules apply: a meet of the USSA family, or the EQS and Rocky codes,
// which follow them in pace speeds, 10-point panels and moguls turn marks.
bool followsUsRules(const Meet& meet);

}  // namespace velmora
