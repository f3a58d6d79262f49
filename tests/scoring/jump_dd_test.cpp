/*
 * Checks degree-of-difficulty (DD) evaluation of jump codes against worked values in thousandths.
 * It covers aerials and moguls, both sexes, and each meet type, along with the analysis text, each
 * error number and its message, silent and French prompting, how modes come from the meet and
 * event, and the lookup by jump index. The value tables go through expectDDs, which calls
 * EvaluateJumpCode directly. Tests that check prompts build a fresh TestWorld, whose prompter
 * records each message text and its buttons. Every loop tags its failures with SCOPED_TRACE so a
 * broken row can be found.
 */
#include "scoring/jump_dd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

#include "model/jump_names.h"
#include "model/meet_codes.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::TestWorld;

// The modes are brace-initialized in the order mogul, fis, meet type, matching the fields printed
// by expectDDs; kAerial is a USSA aerial with none of the FIS adjustments, while kFis switches
// them on.
constexpr JumpModes kAerial{false, false, MeetType::Ussa};
constexpr JumpModes kFis{false, true, MeetType::Fis};
// The fis flag is set at a Canadian meet too; the 3B row below shows such meets ignore A, B and C
// in aerials, where kAerial rejects 3B with error 16.
constexpr JumpModes kCanada{false, true, MeetType::Canada};
constexpr JumpModes kMogul{true, false, MeetType::Ussa};
// Used only in the error table, where a lone G fails with error 3; under kMogul the same G is an
// upright worth 530.
constexpr JumpModes kMogulFis{true, false, MeetType::Fis};

// dd is in thousandths of a point, so 2900 is the 2.900 shown by the analysis and the screen.
struct DDCase {
  const char* code;
  JumpModes modes;
  char sex;
  int dd;
};

// Each row must evaluate without failure and match dd exactly; on a mismatch the message adds the
// modes, sex and the evaluator's analysis string, so the listed contributions can be checked
// against the sum in the row's comment.
void expectDDs(std::span<const DDCase> cases) {
  for (const DDCase& c : cases) {
    SCOPED_TRACE(c.code);
    const DDResult result = EvaluateJumpCode(cp(c.code), c.modes, c.sex);
    EXPECT_FALSE(result.failed()) << c.code << " failed with error " << result.error;
    EXPECT_EQ(result.dd, c.dd) << c.code << " (mogul " << c.modes.mogul << ", FIS " << c.modes.fis
                               << ", sex " << c.sex << ")" << result.analysis;
  }
}

// Every aerial value includes the 1500 air base. The invert value grows with the somersaults: 550
// for one, 1150 for two, 1800 for three. So bLF is 250 for the F, plus 1150, plus 1500, giving
// 2900. Rows of the form "x / y" are read only up to the slash.
TEST(JumpDD, AerialJumps) {
  const DDCase cases[] = {
      {"bL", kAerial, 'M', 2050},     // 550 + 1500
      {"bLF", kAerial, 'M', 2900},    // 250 + 1150 + 1500
      {"bFF", kAerial, 'M', 3150},    // 250 + 250 + 1150 + 1500
      {"bLFF", kAerial, 'M', 3800},   // 250 + 250 + 1800 + 1500
      {"fF", kAerial, 'M', 2400},     // 300 + 600 + 1500
      {"fL", kAerial, 'M', 2100},     // front column: 600 + 1500
      {"bHH", kAerial, 'M', 2900},    // 125 + 125 + 1150 + 1500
      {"fHH", kAerial, 'M', 3100},    // 150 + 150 + 1300 + 1500
      {"bLLLL", kAerial, 'M', 4000},  // four inverts back: 2500 + 1500
      {"fLLLL", kAerial, 'M', 4500},  // four inverts front: 3000 + 1500
      {"bFdFF", kAerial, 'M', 4450},  // 3 x 250 + 400 + 1800 + 1500
      {"bdFFF", kAerial, 'M', 4450},  // no triple adjustment outside FIS meets
      {"bLd", kAerial, 'M', 2450},    // 400 + 550 + 1500
      {"-bRa", kAerial, 'M', 3000},   // 100 + 250 + 600 + 550 + 1500; the - makes the rudi even
      {"bH-", kAerial, 'M', 2275},    // 125 + 100 + 550 + 1500
      {"bFp", kAerial, 'M', 2250},    // 250 - 50 (p valued as P) + 550 + 1500
      {"3", kAerial, 'M', 1780},      // 280 + 1500
      {"1-", kAerial, 'M', 1740},     // 100 + 140 + 1500
      {"U-", kAerial, 'M', 1740},     // U reads as 1
      {"5-", kAerial, 'M', 2020},     // 100 + 420 + 1500
      {"10", kAerial, 'M', 2340},     // six half turns: 840 + 1500
      {"3Î", kAerial, 'M', 2100},     // 320 + 280 + 1500; Î turns nothing
      {"T", kAerial, 'M', 1600},      // 100 + 1500
      {"TS", kAerial, 'M', 1700},    {"TD", kAerial, 'M', 1720},
      {"Tk", kAerial, 'M', 1580},    // 100 - 20 + 1500
      {"7o", kAerial, 'M', 2260},    // 200 + 560 + 1500
      {"7oo", kAerial, 'M', 2510},   // + 200 + 50
      {"7ooo", kAerial, 'M', 2860},  // + 200 + 150
      {"3oB", kAerial, 'M', 2080},   // 200 + 100 + 280 + 1500
      {"#", kAerial, 'M', 1000},     {"#whatever", kAerial, 'M', 1000},
      {"@2750", kAerial, 'M', 2750}, {"bLF/bFF", kAerial, 'M', 2900},  // one jump: up to the slash
      {"bLF", kAerial, 'F', 2900},  // aerial tables are the same for both sexes
  };
  expectDDs(cases);
}

// A grab counts once, at 130, and only in an upright. An inverted aerial drops it, or supplies an
// implied pike at -50 when no position follows (bG is -50 + 550 + 1500 = 2000). A layout replaces
// that implied pike, and a tuck is valued as the pike.
TEST(JumpDD, GrabsAndPositionsOfAerials) {
  const DDCase cases[] = {
      {"3G", kAerial, 'M', 1910},   // grab as an upright: 130 + 280 + 1500
      {"3GG", kAerial, 'M', 1910},  // a second grab adds nothing
      {"3sG", kAerial, 'M', 1910},  // grab names are skipped
      {"3dG", kAerial, 'M', 1960},  // 50 for the double grab instead of d, 130, 280, 1500
      {"bLG", kAerial, 'M', 2050},  // no grab in an inverted aerial
      {"bG", kAerial, 'M', 2000},   // implied pike: -50 + 550 + 1500
      {"bP", kAerial, 'M', 2000},
      {"bT", kAerial, 'M', 2000},   // a tuck on an invert is valued as the pike
      {"bGL", kAerial, 'M', 2050},  // the layout takes the implied pike's place
      {"bGT", kAerial, 'M', 2000},
  };
  expectDDs(cases);
}

// FIS adjustments are added on top of the USSA values and appear as separate contributions. For
// example, TD is 100 for T plus 50, 120 for D plus 80, and 50 for the change of upright, plus
// 1500, giving 1900. The triple bonus of 100 applies only when d modifies the first somersault:
// bdFFF gets it, bFdFF does not.
TEST(JumpDD, FisMeetsAdjustAerials) {
  const DDCase cases[] = {
      {"bLd", kFis, 'M', 2425},     // d: 400 - 25
      {"T", kFis, 'M', 1650},       // 100 + 50
      {"TS", kFis, 'M', 1850},      // 150 + 200; T counts as S, no change of upright
      {"TD", kFis, 'M', 1900},      // 150 + 200 + 50 for the change of upright
      {"MZ", kFis, 'M', 1800},      // 150 + 150; M and Z are one kind
      {"3", kFis, 'M', 1950},       // + 170
      {"1-", kFis, 'M', 1500},      // 1: -140, -: 100 - 100
      {"10", kFis, 'M', 2850},      // + 510
      {"3G", kFis, 'M', 1950},      // G 130 - 130, 3 + 170
      {"bFp", kFis, 'M', 2250},     // p at its own value
      {"bH-", kFis, 'M', 2125},     // 125 - 50 (odd twist not followed by l) + 0 + 550 + 1500
      {"bHl-", kFis, 'M', 2175},    // Hl: no penalty; l skipped
      {"bdFFF", kFis, 'M', 4525},   // 375 + 750 + 1800 + 100 (d on the first) + 1500
      {"bFdFF", kFis, 'M', 4425},   // d on the middle somersault: no triple adjustment
      {"-bLFRa", kFis, 'M', 4550},  // 0 + 250 + 250 + 600 + 1800 + 150 (a on the last) + 1500
      {"3B", kCanada, 'M', 1950},   // Canadian meets ignore A B C in aerials
      {"3G", kFis, 'F', 1950},      // no women's grab fudge in aerials
  };
  expectDDs(cases);
}

// Mogul values have no air base and depend on the sex. For example, 3 is 650 for men and 750 for
// women, and 7 is 850 against 1000. A fourth p adds nothing, so bPppp is 700 + 3 x 30 = 790.
TEST(JumpDD, MogulJumpsByTheTablesOfEachSex) {
  const DDCase cases[] = {
      {"3", kMogul, 'M', 650},     {"3", kMogul, 'F', 750},
      {"7", kMogul, 'M', 850},     {"7", kMogul, 'F', 1000},
      {"10", kMogul, 'M', 1020},   {"10", kMogul, 'F', 1120},
      {"bG", kMogul, 'M', 830},  // 0 (implied P) + 700 + 130
      {"bG", kMogul, 'F', 930},  // 800 + 130
      {"bL", kMogul, 'M', 720},  // 700 + 20
      {"bF", kMogul, 'M', 880},    {"bF", kMogul, 'F', 1030},
      {"bpF", kMogul, 'M', 910},    // the F takes the implied P's place: 700 + 30 + 180
      {"bPppp", kMogul, 'M', 790},  // a fourth p is not counted: 700 + 3 x 30
      {"T", kMogul, 'M', 380},      // -20 + 400
      {"T", kMogul, 'F', 480},     {"D", kMogul, 'M', 410},
      {"DTS", kMogul, 'M', 640},  // 10 - 20 - 20 + 670
      {"DTS", kMogul, 'F', 740},   {"3p", kMogul, 'M', 680},
      {"3p", kMogul, 'F', 780},    {"U-", kMogul, 'M', 600},  // 540 + 60
      {"3o", kMogul, 'M', 710},                               // off-axis at two half turns: + 60
      {"7o", kMogul, 'M', 830},                               // at four: - 20
      {"3oB", kMogul, 'M', 810},                              // + 100 for B
      {"lF", kMogul, 'F', 930},                               // the women's lF over-ride
      {"lF", kMogul, 'M', 660},                               // 710 - 50
  };
  expectDDs(cases);
}

// Mogul fudges adjust the base values. A woman's grab on one to six half turns gains 20 (3G is 750
// + 20 + 130 = 900). fF takes 50 off the f, and d or t after fF add their own fudges: for men, fFt
// is 740 - 50 - 40 + 310 = 960.
TEST(JumpDD, MogulGrabAndFullFudges) {
  const DDCase cases[] = {
      {"G", kMogul, 'M', 530},                               // a lone grab is an upright: 130 + 400
      {"G", kMogul, 'F', 630},    {"3G", kMogul, 'M', 780},  // 650 + 130
      {"3G", kMogul, 'F', 900},   // + 20 for a woman's grab on 1..6 half turns
      {"3dG", kMogul, 'M', 830},  // 650 + 50 + 130
      {"3dG", kMogul, 'F', 950},  {"3tG", kMogul, 'M', 780},
      {"fG", kMogul, 'M', 830},                              // 740 - 40 + 130
      {"fG", kMogul, 'F', 930},   {"lG", kMogul, 'M', 830},  // 710 - 10 + 130
      {"lG", kMogul, 'F', 940},   // no fudge for a woman without a twisting invert
      {"lFG", kMogul, 'F', 860},  // 810 - 100 + 20 + 130
      {"lFG", kMogul, 'M', 790},  // 710 - 50 + 130
      {"fF", kMogul, 'M', 690},   // 740 - 50, the F adds no value
      {"fF", kMogul, 'F', 790},   {"fFd", kMogul, 'M', 840},  // 740 - 50 + 10 + 140
      {"fFd", kMogul, 'F', 890},                              // 840 - 50 + 10 + 90
      {"fFt", kMogul, 'M', 960},                              // 740 - 50 - 40 + 310
      {"fFt", kMogul, 'F', 1010},                             // 840 - 50 - 40 + 260
  };
  expectDDs(cases);
}

// An empty code is worth 0 and is not a failure; in mogul mode a text that starts with a slash
// does not fail either.
TEST(JumpDD, EmptyCodeIsNoJump) {
  const DDResult result = EvaluateJumpCode("", kAerial, 'M');
  EXPECT_EQ(result.dd, 0);
  EXPECT_FALSE(result.failed());
  EXPECT_FALSE(EvaluateJumpCode("/3", kMogul, 'M').failed());
}

// Each contribution is listed as a signed value in points followed by its label, in the order the
// evaluator applies them: aerials use three decimals, moguls two. bG shows the implied pike as
// "Missing P P", and bGL shows no pike at all because the layout took its place. Outside FIS
// meets, bFp labels the p as P, since it is valued as P.
TEST(JumpDD, AnalysisListsEveryContribution) {
  struct Case {
    const char* code;
    JumpModes modes;
    char sex;
    const char* analysis;
  };
  const Case cases[] = {
      {"bG", kAerial, 'M', " -0.050(Missing P P) +0.550(Inv) +1.500(Air base)"},
      {"bGL", kAerial, 'M', " +0.550(Inv) +1.500(Air base)"},
      {"bFp", kAerial, 'M', " +0.250(F) -0.050(P) +0.550(Inv) +1.500(Air base)"},
      {"bFp", kFis, 'M', " +0.250(F) -0.050(p) +0.550(Inv) +1.500(Air base)"},
      {"TD", kFis, 'M',
       " +0.100(T) +0.050(Air FIS) +0.120(D) +0.080(Air FIS) +0.050(Air FIS Up) +1.500(Air base)"},
      {"bdFFF", kFis, 'M',
       " +0.400(d) -0.025(Air FIS) +0.250(F) +0.250(F) +0.250(F) +1.800(Inv) +0.100(Air Trip)"
       " +1.500(Air base)"},
      {"Tk", kAerial, 'M', " -0.020(Air Tk up) +0.100(T) +1.500(Air base)"},
      {"10", kFis, 'M', " +0.510(Air FIS) +0.840(Rot) +1.500(Air base)"},
      {"fFd", kMogul, 'M', " +0.74(f) -0.05(Mog fF fudge) +0.01(Mog fd fudge) +0.14(d)"},
      {"3o", kMogul, 'M', " +0.06(Mo o) +0.65(Rot)"},
      {"G", kMogul, 'M', " +0.13(G) +0.40(Upr)"},
      {"lF", kMogul, 'F', " +0.93(Fem lF over-ride)"},
      {"#", kAerial, 'M', " +1.000(#)"},
  };
  // Only the analysis string is compared here; the dd of these rows is checked in the value tables
  // above.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(EvaluateJumpCode(c.code, c.modes, c.sex).analysis, c.analysis) << c.code;
  }
}

// Each failing code must give its error number, a dd of 0, and exactly one prompt with an Ok
// button. The message ends with two spaces, the code read up to the failure, " ? ", and then the
// unread rest. For example, bLLLLLF shows "bLLLLL ? F", and o3 stops at the o to show "o ? 3".
TEST(JumpDD, EveryErrorWithItsMessage) {
  struct Case {
    const char* code;
    JumpModes modes;
    int error;
    const char* message;
  };
  const Case cases[] = {
      {"bQ", kAerial, 0, "Maneuver name not found:  bQ ? "},
      {"11", kAerial, 0, "Maneuver name not found:  11 ? "},
      {"2", kAerial, 0, "Maneuver name not found:  2 ? "},
      {"L", kAerial, 1, "A 'b' or 'f' inverted jump without direction:  L ? "},
      {"3b", kAerial, 2, "Inverted direction (b,f,s,l) must be first:  3b ? "},
      {"G", kMogulFis, 3, "Grab may only follow a another component:  G ? "},
      {"o3", kAerial, 4, "Offaxis must follow an upright rotation:  o ? 3"},
      {"bLp", kAerial, 5, "In aerials, 'p' may only follow a twisting invert:  bLp ? "},
      {"bFa", kAerial, 6, "In Rudies a,z,u must follow R:  bFa ? "},
      {"3d", kAerial, 7, "Inverted modifier jump without direction:  3d ? "},
      {"bLF", kMogul, 8, "Too many inverts:  bLF ? "},
      {"bLLLLLF", kAerial, 9, "Too many maneuvers of the same kind:  bLLLLL ? F"},
      {"7oooo", kAerial, 9, "Too many maneuvers of the same kind:  7oooo ? "},
      {"3oo", kMogul, 9, "Too many maneuvers of the same kind:  3oo ? "},
      {"16", kMogul, 9, "Too many maneuvers of the same kind:  16 ? "},
      {"DTSXYM", kMogul, 9, "Too many maneuvers of the same kind:  DTSXYM ? "},
      {"-", kAerial, 10, "No maneuvers (numbers or upper case letters):  - ? "},
      // Only a grab standing alone is an upright; after anything else it is a grab of nothing.
      {"sG", kMogul, 10, "No maneuvers (numbers or upper case letters):  sG ? "},
      {"GG", kMogul, 10, "No maneuvers (numbers or upper case letters):  GG ? "},
      {"Tp", kMogul, 11, "Uprights can't have Positions:  Tp ? "},
      {"1", kAerial, 12, "Not enough half maneuvers like 1,5,7,-,Hl:  1 ? "},
      {"bH", kAerial, 12, "Not enough half maneuvers like 1,5,7,-,Hl:  bH ? "},
      {"b3", kAerial, 13, "Direction needs to modify an invert:  b3 ? "},
      {"3T", kMogul, 14, "Cannot use upright names in rotational jumps. Use'p':  3T ? "},
      {"0", kAerial, 15, "Zero not legal -- use blank for no jump:  0 ? "},
      {"30", kAerial, 15, "Zero not legal -- use blank for no jump:  30 ? "},
      {"3B", kAerial, 16, "ABC must follow offaxis (o):  3B ? "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // A fresh world per row keeps the prompter holding only that row's message, so the size check
    // of 1 is exact.
    TestWorld world;
    // ComputeDD is always called with 'M' here; sex plays no part in any of these errors.
    const DDResult result = ComputeDD(world.ctx, c.code, c.modes, 'M');
    EXPECT_EQ(result.error, c.error) << c.code;
    EXPECT_EQ(result.dd, 0) << c.code;
    ASSERT_EQ(world.prompter.texts().size(), 1u) << c.code;
    EXPECT_EQ(world.prompter.texts()[0], c.message);
    EXPECT_EQ(world.prompter.prompts()[0].buttons, Buttons::Ok);
  }
}

// The silent option still returns the error number (0 for a name not found) but prompts nothing.
TEST(JumpDD, SilentModeSaysNothingAndFrenchMessagesFollowTheLanguage) {
  TestWorld world;
  DDOptions silent;
  silent.silent = true;
  EXPECT_EQ(ComputeDD(world.ctx, "bQ", kAerial, 'M', silent).error, 0);
  EXPECT_TRUE(world.prompter.texts().empty());

  // With the language set to French, the message comes out in French; the mogul text "bQ/3" gives
  // one message for its failing first jump and none for the 3.
  world.ctx.language = Language::French;
  ComputeDD(world.ctx, "bQ/3", kMogul, 'M');
  ASSERT_EQ(world.prompter.texts().size(), 1u);
  EXPECT_EQ(world.prompter.texts()[0], "Nom de figure introuvable:  bQ ? ");
}

// Mogul mode follows only the Moguls rule set. The fis flag depends on both the meet code and the
// discipline: a table-top event is non-FIS even at NOR or CAN, a knockout at WOR is FIS, and NAT
// is not. In every row, meetType is the type that meetCodeInfo gives for the code.
TEST(JumpDD, ModesComeFromTheMeetAndEvent) {
  struct Case {
    int meetCode;
    RuleSet ruleSet;
    Discipline discipline;
    bool mogul;
    bool fis;
  };
  const Case cases[] = {
      {kCodeDIV, RuleSet::Aerials, Discipline::Aerials, false, false},
      {kCodeNOR, RuleSet::Aerials, Discipline::Aerials, false, true},
      {kCodeAWC, RuleSet::Aerials, Discipline::Aerials, false, true},
      {kCodeWOR, RuleSet::Aerials, Discipline::Aerials, false, true},
      {kCodeCFS, RuleSet::Aerials, Discipline::Aerials, false, true},
      {kCodeCAN, RuleSet::Aerials, Discipline::Aerials, false, true},
      {kCodeAUS, RuleSet::Aerials, Discipline::Aerials, false, true},  // Canadian rules
      {kCodeNAT, RuleSet::Aerials, Discipline::Aerials, false,
       false},  // FIS rules, but not an FIS-series meet
      {kCodeNOR, RuleSet::Aerials, Discipline::TableTop, false, false},
      {kCodeCAN, RuleSet::Aerials, Discipline::TableTop, false, false},
      {kCodeWOR, RuleSet::Duals, Discipline::Knockout, false, true},
      {kCodeNOR, RuleSet::Moguls, Discipline::Moguls, true, false},
  };
  for (const Case& c : cases) {
    // Rows are traced by their position, because meet codes are bare ints and several rows share a
    // code.
    SCOPED_TRACE(::testing::Message() << "row " << (&c - &cases[0]));
    TestWorld world;
    setMeetCode(world.meet, c.meetCode);
    Event event;
    event.ruleSet = c.ruleSet;
    event.discipline = c.discipline;
    const JumpModes modes = jumpModesFor(world.meet, event);
    EXPECT_EQ(modes.mogul, c.mogul) << c.meetCode;
    EXPECT_EQ(modes.fis, c.fis) << c.meetCode << " " << c.discipline;
    EXPECT_EQ(modes.meetType, meetCodeInfo(c.meetCode).type);
  }
}

// Jump indexes point into the meet's jump-name table, and the values use the men's tables, so the
// mogul 3 is 650. Index 0 is "()" and -1 is -dns, and both give 0; 250 is past the table and also
// gives 0. None of these three prompts anything.
TEST(JumpDD, DDOfJumpIndexReadsTheJumpTableWithMensTables) {
  TestWorld world;
  const int aerials = addEvent(world.meet, RuleSet::Aerials);
  const int moguls = addEvent(world.meet, RuleSet::Moguls);
  const int bLF = JumpNameIndex(world.meet, "bLF");
  const int three = JumpNameIndex(world.meet, "3");
  const int bad = JumpNameIndex(world.meet, "bQ");

  EXPECT_EQ(DDOfJumpIndex(world.ctx, world.meet, aerials, bLF), 2900);
  EXPECT_EQ(DDOfJumpIndex(world.ctx, world.meet, aerials, three), 1780);
  EXPECT_EQ(DDOfJumpIndex(world.ctx, world.meet, moguls, three), 650);
  EXPECT_EQ(DDOfJumpIndex(world.ctx, world.meet, aerials, 0), 0);   // "()" is no jump
  EXPECT_EQ(DDOfJumpIndex(world.ctx, world.meet, aerials, -1), 0);  // -dns
  EXPECT_EQ(DDOfJumpIndex(world.ctx, world.meet, aerials, 250), 0);
  EXPECT_TRUE(world.prompter.texts().empty());

  // The context string is appended to the error on a new line, inside parentheses.
  EXPECT_EQ(DDOfJumpIndex(world.ctx, world.meet, aerials, bad, "DOE,Jane: Aerials"), 0);
  ASSERT_EQ(world.prompter.texts().size(), 1u);
  EXPECT_EQ(world.prompter.texts()[0], "Maneuver name not found:  bQ ? \n   (DOE,Jane: Aerials)");
}

// Event 3 does not exist when only one event was added, so a check prompt is raised; the queued
// Ignore lets the call continue and return 0.
TEST(JumpDD, DDOfJumpIndexOutsideTheEventsIsACheckFailure) {
  TestWorld world;
  addEvent(world.meet, RuleSet::Aerials);
  const int bLF = JumpNameIndex(world.meet, "bLF");
  world.prompter.queue(Answer::Ignore);
  EXPECT_EQ(DDOfJumpIndex(world.ctx, world.meet, 3, bLF), 0);
  ASSERT_EQ(world.prompter.texts().size(), 1u);
  EXPECT_THAT(world.prompter.texts()[0], ::testing::HasSubstr("Event out of bounds"));
}

}  // namespace
}  // namespace velmora
