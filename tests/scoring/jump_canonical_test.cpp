#include "scoring/jump_canonical.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr JumpModes kAerial{false, false, MeetType::Ussa};
constexpr JumpModes kMogul{true, false, MeetType::Ussa};
constexpr JumpModes kMogulFis{true, false, MeetType::Fis};

struct Case {
  const char* typed;
  JumpModes modes;
  char sex;
  const char* canonical;
};

TEST(CanonicalJumpCode, RewritesCodesThatDoNotReadAsTyped) {
  const Case cases[] = {
      {"bLF", kAerial, 'M', "bLF"},      // reads as typed: unchanged
      {" b L F ", kAerial, 'M', "bLF"},  // blanks go
      {"/bLF/", kAerial, 'M', "bLF"},    // so do slashes around the code
      {"BLF", kAerial, 'M', "bLF"},      // a direction typed in capitals
      {"FF", kAerial, 'M', "fF"},
      {"O7", kAerial, 'M', "7o"},  // off-axis after its rotation
      {"-bAZ", kAerial, 'M', "-bRz"},
      {"bQ", kAerial, 'M', "bQ"},          // no rewrite reads: the typed code stays
      {"DTS/3P", kAerial, 'M', "DTS/3P"},  // aerials read the whole text as one jump
      {"DTS/3P", kMogul, 'M', "DTS/3p"},   // moguls canonicalize each jump
      {"/3p/", kMogul, 'M', "3p"},
      {"3p//DTS", kMogul, 'M', "3p/DTS"},
      {"LF", kMogul, 'F', "lF"},
      {"L", kMogul, 'M', "lP"},   // a lone lateral gets its position
      {"GF", kMogul, 'M', "fG"},  // the grab after the full, then the direction
      {"3P/GF", kMogul, 'M', "3p/fG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(CanonicalJumpCode(c.typed, c.modes, c.sex), c.canonical) << c.typed;
  }
}

TEST(CanonicalJumpCode, CanonicalCodesStayCanonical) {
  // Found by fuzzing: the rewrite made a p that stood before a full.
  const std::string canonical = CanonicalJumpCode("GfGPFG", kMogulFis, 'F');
  EXPECT_EQ(canonical, "fFGGpG");
  EXPECT_EQ(CanonicalJumpCode(canonical, kMogulFis, 'F'), canonical);
}

}  // namespace
}  // namespace velmora
