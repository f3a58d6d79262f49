#pragma once
// The meet-code table: which rule family and level each kind of meet follows.

#include <string_view>

namespace velmora {

struct MeetCodeInfo {
  std::string_view code;
  char typeChar;  // 'A' USSA, 'B' EQS, 'R' Rocky, 'C' Canada, 'N' FIS, 'S' skateboard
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

// The type letters of the table in index order.
inline constexpr std::string_view kMeetTypeLetters = "AAABRCCCCCNNNNNNAS";

}  // namespace velmora
