#include "scoring/jump_same.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace velmora {
namespace {

TEST(SameJump, ComparesSomersaultsTwistsAndManeuvers) {
  struct Case {
    const char* a;
    const char* b;
    MeetType meetType;
    bool same;
  };
  const Case cases[] = {
      {"bLF", "bLF", MeetType::Ussa, true},
      {"bLF", "b LF", MeetType::Ussa, true},
      {"bLF", "bFL", MeetType::Ussa, true},    // same somersaults and twists
      {"bLF", "bFF", MeetType::Ussa, false},   // one more twist
      {"bLF", "bLFF", MeetType::Ussa, false},  // one more somersault
      {"fF", "bF", MeetType::Ussa, false},     // another direction
      {"bT", "bP", MeetType::Ussa, true},      // the tuck on an invert counts as the pike
      {"bP", "bL", MeetType::Ussa, false},     // positions count
      {"3", "7", MeetType::Ussa, false},
      {"3", "3G", MeetType::Ussa, false},  // grabs count ...
      {"3", "3G", MeetType::Fis, true},    // ... except at strict meets
      {"3G", "3g", MeetType::Canada, true},
      {"K", "S", MeetType::Ussa, false},
      {"K", "S", MeetType::Fis, true},  // K and Z fold to S
      {"Z", "S", MeetType::Canada, true},
      {"M", "Y", MeetType::Fis, true},  // M and Y fold to X
      {"M", "X", MeetType::Fis, true},
      {"T", "S", MeetType::Fis, false},
      {"5-", "5", MeetType::Ussa, false},  // a switch counts ...
      {"5-", "5", MeetType::Fis, true},    // ... except at strict meets
      {"1-", "1w", MeetType::Ussa, true},
      {"DTS/3p", "DTS", MeetType::Ussa, true},  // the first jump of each text
      {"3", "3", MeetType::Rocky, false},       // no comparison at Rocky meets
      {"", "", MeetType::Ussa, false},
      {"-dns", "-dns", MeetType::Ussa, false},
      {"@2750", "@2750", MeetType::Ussa, true},
      {"@2750", "@3000", MeetType::Ussa, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(SameJump(c.a, c.b, c.meetType), c.same)
        << c.a << " / " << c.b << " at " << c.meetType << ": "
        << JumpSignature(c.a, sameJumpRules(c.meetType)) << " "
        << JumpSignature(c.b, sameJumpRules(c.meetType));
  }
}

TEST(SameJump, SignatureSumsEachStretch) {
  const SameJumpRules rules = sameJumpRules(MeetType::Ussa);
  // b, then one stretch of 3 somersaults, 4 half twists, no turns; then the
  // counts: positions, grabs, uprights, half turns, twists, somersaults, off-axis.
  EXPECT_EQ(JumpSignature("bLFF", rules), "b(340)~0000430");
  EXPECT_EQ(JumpSignature("DTS", rules), "DTS~0030000");
  EXPECT_EQ(JumpSignature("3oG", rules), "(002)~0102001");
}

}  // namespace
}  // namespace velmora
