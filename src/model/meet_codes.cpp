/*
 * Keeps a fixed table of 18 meet codes, each with its rule family, level and menu label, and looks
 * rows up by index, by exact code text or by rule family. The row order must match MeetCodeIndex,
 * because callers and followsUsRules name rows by those indexes.
 */
#include "model/meet_codes.h"

#include <array>

#include "model/meet_records.h"

namespace velmora {
namespace {

// Row i is the row named by MeetCodeIndex value i. Reordering rows would silently change what
// kCodeEQS, kCodeROC and the other indexes mean.
constexpr std::array<MeetCodeInfo, kMeetCodeCount> kTable = {{
    {"DIV", MeetType::Ussa, 0, "&Divisonal Meets (USSA rules)"},
    {"JUN", MeetType::Ussa, 1, "&JOs (USSA rules)"},
    {"QAL", MeetType::Ussa, 1, "&Qualifiers (USSA rules)"},
    {"EQS", MeetType::Eqs, 0, "EQS &B (EQS rules)"},
    {"ROC", MeetType::Rocky, 0, "&Rocky Devo (Rocky rules)"},
    {"CAN", MeetType::Canada, 0, "&Canada  (Canada rules)"},
    {"CJO", MeetType::Canada, 1, "Canada Jr Nat (Canada rules)"},
    {"CBJ", MeetType::Canada, 0, "Canada  Bumps&&Jumps (Canada rules)"},
    {"CWG", MeetType::Canada, 0, "Canada Games (Canada rules)"},
    {"AUS", MeetType::Canada, 0, "Australia (Canada rules)"},
    {"NAT", MeetType::Fis, 1, "USSA &Championship (FIS rules)"},
    {"SEL", MeetType::Fis, 1, "USSA &Selection (FIS rules)"},
    {"CFS", MeetType::Fis, 1, "Canada FIS Series (FIS rules)"},
    {"NOR", MeetType::Fis, 2, "&NorAm (FIS rules)"},
    {"AWC", MeetType::Fis, 2, "Australia Cont. Cup (FIS rules)"},
    {"WOR", MeetType::Fis, 0, "&World Cup (FIS rules)"},
    {"REV", MeetType::Ussa, 0, "Revolution Tour (USSA rules)"},
    {"SKB", MeetType::Skateboard, 0, "Skateboard"},
}};

}  // namespace

const MeetCodeInfo& meetCodeInfo(int index) {
  // An out-of-range index such as -1 or 18 gets the DIV row, so the caller always receives a valid
  // reference.
  if (index < 0 || index >= kMeetCodeCount) return kTable[0];
  return kTable[static_cast<std::size_t>(index)];
}

// The enum's underlying char is the letter itself; for example, Fis gives 'N'.
char meetTypeLetter(MeetType type) { return static_cast<char>(type); }

std::optional<MeetType> meetTypeFromLetter(char letter) {
  // This list must name every enumerator; a rule family left out here could never be read back
  // from its letter.
  for (const MeetType type : {MeetType::Ussa, MeetType::Eqs, MeetType::Rocky, MeetType::Canada,
                              MeetType::Fis, MeetType::Skateboard}) {
    if (meetTypeLetter(type) == letter) return type;
  }
  return std::nullopt;
}

// Linear scan with an exact, case-sensitive match: "DIV" gives 0, while "div" gives -1.
int findMeetCode(std::string_view code) {
  for (int i = 0; i < kMeetCodeCount; ++i) {
    if (kTable[static_cast<std::size_t>(i)].code == code) return i;
  }
  return -1;
}

int firstMeetCodeOf(MeetType type) {
  for (int i = 0; i < kMeetCodeCount; ++i) {
    if (kTable[static_cast<std::size_t>(i)].type == type) return i;
  }
  // Every current MeetType has a row, so this fallback is not reached today; for example, Canada
  // gives 5 (CAN) and Fis gives 10 (NAT).
  return kCodeDIV;
}

bool followsUsRules(const Meet& meet) {
  // EQS and ROC belong to their own families ('B', 'R'), so they are matched by code index rather
  // than by type.
  return meet.meetType == MeetType::Ussa || meet.meetCode == kCodeEQS || meet.meetCode == kCodeROC;
}

}  // namespace velmora
