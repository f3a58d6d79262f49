#include "model/meet_codes.h"

#include <array>

namespace velmora {
namespace {

constexpr std::array<MeetCodeInfo, kMeetCodeCount> kTable = {{
    {"DIV", 'A', 0, "&Divisonal Meets (USSA rules)"},
    {"JUN", 'A', 1, "&JOs (USSA rules)"},
    {"QAL", 'A', 1, "&Qualifiers (USSA rules)"},
    {"EQS", 'B', 0, "EQS &B (EQS rules)"},
    {"ROC", 'R', 0, "&Rocky Devo (Rocky rules)"},
    {"CAN", 'C', 0, "&Canada  (Canada rules)"},
    {"CJO", 'C', 1, "Canada Jr Nat (Canada rules)"},
    {"CBJ", 'C', 0, "Canada  Bumps&&Jumps (Canada rules)"},
    {"CWG", 'C', 0, "Canada Games (Canada rules)"},
    {"AUS", 'C', 0, "Australia (Canada rules)"},
    {"NAT", 'N', 1, "USSA &Championship (FIS rules)"},
    {"SEL", 'N', 1, "USSA &Selection (FIS rules)"},
    {"CFS", 'N', 1, "Canada FIS Series (FIS rules)"},
    {"NOR", 'N', 2, "&NorAm (FIS rules)"},
    {"AWC", 'N', 2, "Australia Cont. Cup (FIS rules)"},
    {"WOR", 'N', 0, "&World Cup (FIS rules)"},
    {"REV", 'A', 0, "Revolution Tour (USSA rules)"},
    {"SKB", 'S', 0, "Skateboard"},
}};

}  // namespace

const MeetCodeInfo& meetCodeInfo(int index) {
  if (index < 0 || index >= kMeetCodeCount) return kTable[0];
  return kTable[static_cast<std::size_t>(index)];
}

int findMeetCode(std::string_view code) {
  for (int i = 0; i < kMeetCodeCount; ++i) {
    if (kTable[static_cast<std::size_t>(i)].code == code) return i;
  }
  return -1;
}

}  // namespace velmora
