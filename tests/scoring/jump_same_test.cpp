#include "scoring/jump_same.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(SameJump, ComparesSomersaultsTwistsAndManeuvers) {
  struct Case {
    const char* a;
    const char* b;
    char meetType;
    bool same;
  };
  const Case cases[] = {
      {"bLF", "bLF", 'A', true},     {"bLF", "b LF", 'A', true},
      {"bLF", "bFL", 'A', true},    // same somersaults and twists
      {"bLF", "bFF", 'A', false},   // one more twist
      {"bLF", "bLFF", 'A', false},  // one more somersault
      {"fF", "bF", 'A', false},     // another direction
      {"bT", "bP", 'A', true},      // the tuck on an invert counts as the pike
      {"bP", "bL", 'A', false},     // positions count
      {"3", "7", 'A', false},        {"3", "3G", 'A', false},  // grabs count ...
      {"3", "3G", 'N', true},                                  // ... except at strict meets
      {"3G", "3g", 'C', true},       {"K", "S", 'A', false},
      {"K", "S", 'N', true},                                 // K and Z fold to S
      {"Z", "S", 'C', true},         {"M", "Y", 'N', true},  // M and Y fold to X
      {"M", "X", 'N', true},         {"T", "S", 'N', false},
      {"5-", "5", 'A', false},                                      // a switch counts ...
      {"5-", "5", 'N', true},                                       // ... except at strict meets
      {"1-", "1w", 'A', true},       {"DTS/3p", "DTS", 'A', true},  // the first jump of each text
      {"3", "3", 'R', false},                                       // no comparison at Rocky meets
      {"", "", 'A', false},          {"-dns", "-dns", 'A', false},
      {"@2750", "@2750", 'A', true}, {"@2750", "@3000", 'A', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SameJump(c.a, c.b, c.meetType), c.same)
        << c.a << " / " << c.b << " at " << c.meetType << ": "
        << JumpSignature(c.a, sameJumpRules(c.meetType)) << " "
        << JumpSignature(c.b, sameJumpRules(c.meetType));
  }
}

TEST(SameJump, SignatureSumsEachStretch) {
  const SameJumpRules rules = sameJumpRules('A');
  // b, then one stretch of 3 somersaults, 4 half twists, no turns; then the
  // counts: positions, grabs, uprights, half turns, twists, somersaults, off-axis.
  EXPECT_EQ(JumpSignature("bLFF", rules), "b(340)~0000430");
  EXPECT_EQ(JumpSignature("DTS", rules), "DTS~0030000");
  EXPECT_EQ(JumpSignature("3oG", rules), "(002)~0102001");
}

}  // namespace
}  // namespace velmora
