/*
 * Tests the entry-form validators for birth year, sex, bib and national id number, plus the
 * check-digit rule. Each validator reports through the context's prompter, which records every
 * prompt shown and hands out queued answers. The tests check three things: the accepted flag, the
 * value rewritten in place, and the exact prompt texts and buttons. Birth years are judged against
 * the meet's season, so the clock and dated events move the accepted range.
 */
#include "model/entrant_checks.h"

#include <gtest/gtest.h>

#include "model/meet_codes.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::TestWorld;

// The texts are compared byte for byte, blanks and line breaks included, and several cases share
// them.
constexpr const char* kAgeUnrealistic = "Age unrealistic (under 5 or over 70).";
constexpr const char* kSevenDigits =
    "USSA number must be exactly seven digits (use ? for pending). \nOK?";
constexpr const char* kOnlyDigits = "USSA number must be only digits (use ? for pending). \nOK?";
constexpr const char* kBadCheckDigit = "Warning... invalid USSA number. Use '?' for pending.";

// In season 2020 the accepted years are 1951 to 2016, that is ages 4 to 69. Two-digit years below
// 30 widen into the 2000s and the rest into the 1900s, so 29 becomes 2029 and 30 becomes 1930,
// both refused. 0 passes unchanged, while -4 and 100 are neither widened nor accepted.
TEST(CheckBirthYear, TwoDigitYearsWidenAndAgesOutsideFourToSixtyNineAreRefused) {
  struct Case {
    int typed;
    int stored;
    bool accepted;
  };
  // Season 2020.
  const Case cases[] = {
      {0, 0, true},       {5, 2005, true},     {29, 2029, false},   {30, 1930, false},
      {51, 1951, true},   {99, 1999, true},    {1950, 1950, false}, {1951, 1951, true},
      {2016, 2016, true}, {2017, 2017, false}, {-4, -4, false},     {100, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << (&c - &cases[0]));
    TestWorld world;
    // The year is passed by reference because the check may widen it.
    int year = c.typed;
    EXPECT_EQ(checkBirthYear(world.ctx, world.meet, year), c.accepted) << c.typed;
    EXPECT_EQ(year, c.stored) << c.typed;
    const auto& prompts = world.prompter.prompts();
    if (c.accepted) {
      EXPECT_TRUE(prompts.empty()) << c.typed;
    } else {
      ASSERT_EQ(prompts.size(), 1u) << c.typed;
      EXPECT_EQ(prompts[0].text, kAgeUnrealistic);
      EXPECT_EQ(prompts[0].buttons, Buttons::Ok);
    }
  }
}

// In season 2026 the window moves to 1957-2022; 22 widens to 2022 and passes, while 51 widens to
// 1951 and is refused.
TEST(CheckBirthYear, TheAcceptedYearsMoveWithTheSeason) {
  TestWorld world;
  world.clock.set(makeLocalTime(2026, 12, 3));
  for (auto [typed, accepted] :
       {std::pair{1956, false}, std::pair{1957, true}, std::pair{2022, true},
        std::pair{2023, false}, std::pair{22, true}, std::pair{51, false}}) {
    int year = typed;
    EXPECT_EQ(checkBirthYear(world.ctx, world.meet, year), accepted) << typed;
  }
}

TEST(CheckBirthYear, AMeetWithADatedEventChecksAgainstItsOwnSeason) {
  TestWorld world;
  world.clock.set(makeLocalTime(2026, 12, 3));
  addEvent(world.meet, RuleSet::Moguls);
  // The event dated February 2021 puts the meet in season 2020 although the clock reads 2026, so
  // 2022 is refused.
  world.meet.events[0].dates = {2, 6, 2021};  // the 2020 season: 1951..2016 accepted
  for (auto [typed, accepted] :
       {std::pair{1950, false}, std::pair{1951, true}, std::pair{2016, true},
        std::pair{2017, false}, std::pair{2022, false}}) {
    int year = typed;
    EXPECT_EQ(checkBirthYear(world.ctx, world.meet, year), accepted) << typed;
  }
}

TEST(CheckSex, OneUpperCaseLetterOfMFOrQuestionMark) {
  struct Case {
    const char* typed;
    const char* stored;
    bool accepted;
  };
  // The text is cut to its first character in upper case: "female" becomes "F" and empty becomes
  // "?". " M" keeps its leading blank and fails, just as "X" does.
  const Case cases[] = {{"", "?", true},  {"m", "M", true},  {"female", "F", true},
                        {"?", "?", true}, {"x", "X", false}, {" M", " ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TestWorld world;
    std::string text = c.typed;
    EXPECT_EQ(checkSex(world.ctx, text), c.accepted) << c.typed;
    EXPECT_EQ(text, c.stored) << c.typed;
    EXPECT_EQ(world.prompter.texts(),
              c.accepted ? std::vector<std::string>{} : std::vector<std::string>{"Bad sex!"})
        << c.typed;
  }
}

TEST(CheckBib, RangeAndHoldersOfTheSameBib) {
  TestWorld world;
  // The world is shared across rows, so this entrant with bib 12 is present in every case and the
  // prompter is cleared each time.
  world.addEntrant("MAN,Al", 'M', 12);
  const std::string illegal = "Illegal bib number (must be 0-9999)";
  const std::string taken = "Entrant has the same bib number as: MAN,Al";
  struct Case {
    int bib;
    const char* sex;
    int edited;
    bool bySex;
    bool accepted;
    std::string message;
  };
  // An edited index of 0 names the holder itself, so its own bib is no clash. With bibsBySex, "F"
  // and an empty sex pass, but "m" still matches the male holder.
  const Case cases[] = {
      {0, "F", -1, false, true, ""},
      {9999, "F", -1, false, true, ""},
      {10000, "F", -1, false, false, illegal},
      {-1, "F", -1, false, false, illegal},
      {12, "F", -1, false, false, taken},
      {12, "M", 0, false, true, ""},
      {12, "F", -1, true, true, ""},
      {12, "m", -1, true, false, taken},
      {12, "", -1, true, true, ""},
      {13, "M", -1, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sex);
    world.prompter.clear();
    world.meet.bibsBySex = c.bySex;
    EXPECT_EQ(checkBib(world.ctx, world.meet, c.bib, c.sex, c.edited), c.accepted)
        << c.bib << c.sex;
    if (c.message.empty()) {
      EXPECT_TRUE(world.prompter.prompts().empty()) << c.bib << c.sex;
    } else {
      ASSERT_EQ(world.prompter.prompts().size(), 1u) << c.bib << c.sex;
      EXPECT_EQ(world.prompter.prompts()[0].text, c.message);
      EXPECT_EQ(world.prompter.prompts()[0].buttons, Buttons::Ok);
    }
  }
}

TEST(CheckBib, TheMessageFollowsTheScreenLanguage) {
  TestWorld world;
  world.ctx.language = Language::French;
  // Both the stored name and the expected message go through cp, so the comparison is made in the
  // same encoding.
  world.addEntrant(cp("BÉLANGER,Zoé"), 'F', 12);
  EXPECT_FALSE(checkBib(world.ctx, world.meet, 12, "F", -1));
  EXPECT_EQ(
      world.prompter.texts(),
      std::vector<std::string>{cp("Ce concurrent a le même numéro de dossard que: BÉLANGER,Zoé")});
}

TEST(CheckNationalId, NumbersThatAreNotCheckedOrArePending) {
  struct Case {
    int code;
    const char* number;
    const char* nation;
  };
  // No prompt appears for CAN or SKB codes, for a nation other than USA, for an empty or "?"
  // number, or on a NOR meet, even with an empty nation.
  const Case cases[] = {
      {kCodeCAN, "abc", ""},        {kCodeSKB, "12", "USA"},   {kCodeDIV, "abc", "CAN"},
      {kCodeDIV, "", "USA"},        {kCodeDIV, "?", ""},       {kCodeDIV, "9999999", "USA"},
      {kCodeDIV, "1234566", "USA"}, {kCodeNOR, "1234566", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    TestWorld world;
    setMeetCode(world.meet, c.code);
    EXPECT_TRUE(checkNationalId(world.ctx, world.meet, c.number, c.nation, -1)) << c.number;
    EXPECT_TRUE(world.prompter.prompts().empty()) << c.number;
  }
}

TEST(CheckNationalId, DoubtfulNumbersAreAskedAboutWithNoPreselected) {
  struct Case {
    const char* number;
    const char* nation;
    std::vector<Answer> answers;
    bool accepted;
    std::vector<std::string> texts;
  };
  // A number of the wrong length, or one with non-digits, asks Yes/No with No preselected. With no
  // answer queued the reply counts as No and the number is refused; a Yes goes on to the check
  // digit, which only warns with Ok. "usa" is matched without regard to case.
  const Case cases[] = {
      // A bad check digit only warns.
      {"1234567", "USA", {}, true, {kBadCheckDigit}},
      {"1234567", "usa", {}, true, {kBadCheckDigit}},
      {"123456", "", {}, false, {kSevenDigits}},
      {"123456", "", {Answer::Yes}, true, {kSevenDigits, kBadCheckDigit}},
      {"12345678", "", {Answer::No}, false, {kSevenDigits}},
      // Asked once for every character that is not a digit.
      {"12a4b66", "", {Answer::Yes, Answer::Yes}, true, {kOnlyDigits, kOnlyDigits, kBadCheckDigit}},
      {"12a4b66", "", {Answer::Yes, Answer::No}, false, {kOnlyDigits, kOnlyDigits}},
      {"12a4b66", "", {}, false, {kOnlyDigits}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    TestWorld world;
    // Queued answers are consumed in order, one per Yes/No prompt.
    for (Answer a : c.answers) world.prompter.queue(a);
    EXPECT_EQ(checkNationalId(world.ctx, world.meet, c.number, c.nation, -1), c.accepted)
        << c.number;
    EXPECT_EQ(world.prompter.texts(), c.texts) << c.number;
    for (const Prompt& p : world.prompter.prompts()) {
      if (p.text == kBadCheckDigit) {
        EXPECT_EQ(p.buttons, Buttons::Ok);
      } else {
        EXPECT_EQ(p.buttons, Buttons::YesNo);
        EXPECT_EQ(p.preselected, Answer::No);
      }
    }
  }
}

TEST(CheckNationalId, AnotherEntrantWithTheSameNumberIsRefused) {
  TestWorld world;
  world.addEntrant("SMITH,John").nationalId = "1234566";
  world.addEntrant("DOE,Jane", 'F').nationalId = "?";
  EXPECT_FALSE(checkNationalId(world.ctx, world.meet, "1234566", "USA", -1));
  EXPECT_EQ(world.prompter.texts(),
            std::vector<std::string>{
                "Entrant has the same USSA number as: SMITH,John \nUse ? for pending."});
  world.prompter.clear();
  // Editing entrant 0, the holder of the number, is no clash, and "?" never clashes even though
  // DOE,Jane also holds it.
  EXPECT_TRUE(checkNationalId(world.ctx, world.meet, "1234566", "USA", 0));
  EXPECT_TRUE(checkNationalId(world.ctx, world.meet, "?", "USA", -1));
  EXPECT_TRUE(world.prompter.prompts().empty());
}

TEST(NationalIdDigit, LuhnCheckDigit) {
  struct Case {
    const char* number;
    bool ok;
  };
  // For "1234566", every second digit from the right is doubled and digit-summed: 6 + 3 + 5 + 8 +
  // 3 + 4 + 1 = 30, a multiple of 10. "00000" fails although its sum is 0 as for "000000", so the
  // length counts too.
  const Case cases[] = {
      {"1234566", true},      {"1234567", false}, {"1234560", false}, {"79927398713", true},
      {"79927398710", false}, {"123455", true},   {"123456", false},  {"000000", true},
      {"00000", false},       {"", false},        {"12345a6", false}, {"123456x", false},
      {"0000059", true},      {"0000050", false}, {"0000042", true},
  };
  for (const Case& c : cases) EXPECT_EQ(nationalIdDigitOk(c.number), c.ok) << c.number;
}

}  // namespace
}  // namespace velmora
