/*
 * Checks two text readers used while scores are typed. ParseFeatureScores reads up to five marks
 * and their validity, FormatFeatureScores writes them back plain or compact, and LeaveFeatureField
 * runs both when a feature field is left and warns through the prompter. ParseTimeText reads a run
 * time, and AcceptedRunTime decides what is kept of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/feature_scores.h"
#include "scoring/time_text.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

TEST(FeatureScores, ParsedMarksAndValidity) {
  struct Case {
    std::string text;
    FeatureMarks marks;
    bool valid;
  };
  // Fields are split by slash, blank, comma or line break, and blanks around a slash are ignored;
  // a field of just 1H or 1h reads as 100. A mark over 100, a negative one or one too long to read
  // is stored as 0 and makes the whole result invalid, while a field that does not start with
  // digits is simply 0.
  const Case cases[] = {
      {"56/21/89", {56, 21, 89, 0, 0}, true},
      {"100/1H/50", {100, 100, 50, 0, 0}, true},
      {"1h", {100, 0, 0, 0, 0}, true},
      {"56 21,89\n4/5/6", {56, 21, 89, 4, 5}, true},  // a sixth field is ignored
      {"56 / 21", {56, 21, 0, 0, 0}, true},           // blanks around a slash
      {"", {0, 0, 0, 0, 0}, true},
      {"101/5", {0, 5, 0, 0, 0}, false},
      {"5/-1/7", {5, 0, 7, 0, 0}, false},
      {"99999999999999999999999/3", {0, 3, 0, 0, 0}, false},
      {"7.9/x", {7, 0, 0, 0, 0}, true},  // the whole number at the start of a field
      {"1H5", {1, 0, 0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const FeatureScores scores = ParseFeatureScores(c.text);
    EXPECT_EQ(scores.marks, c.marks) << c.text;
    EXPECT_EQ(scores.valid, c.valid) << c.text;
  }
  EXPECT_EQ(FeatureSum({100, 50, 0, 0, 0}), 150);
}

// The count pads with zero marks or cuts to that many; a count of 0 shows up to the last nonzero
// mark. Compact writes each mark with two digits and 100 as 1H.
TEST(FeatureScores, FormattedPlainOrCompact) {
  const FeatureMarks marks = {56, 5, 100, 0, 0};
  EXPECT_EQ(FormatFeatureScores(marks, 3, FeatureStyle::Plain), "56/5/100");
  EXPECT_EQ(FormatFeatureScores(marks, 3, FeatureStyle::Compact), "56/05/1H");
  EXPECT_EQ(FormatFeatureScores(marks, 5, FeatureStyle::Plain), "56/5/100/0/0");
  EXPECT_EQ(FormatFeatureScores(marks, 0, FeatureStyle::Plain), "56/5/100");
  EXPECT_EQ(FormatFeatureScores({0, 7, 0, 0, 0}, 0, FeatureStyle::Compact), "00/07");
  EXPECT_EQ(FormatFeatureScores({}, 0, FeatureStyle::Plain), "");
  EXPECT_EQ(FormatFeatureScores(marks, 1, FeatureStyle::Plain), "56");
}

TEST(FeatureScores, LeavingTheFieldWarnsOverAHundred) {
  TestWorld world;
  Event event;
  event.ruleSet = RuleSet::Features;
  event.featureCount = 3;
  // A valid entry is reformatted to featureCount marks and gives no prompt.
  FeatureField field = LeaveFeatureField(world.ctx, "56/21", event);
  EXPECT_FALSE(field.focusBack);
  EXPECT_EQ(field.shown, "56/21/0");
  // Marks beyond the feature count still count, so they stay in sight.
  event.featureCount = 1;
  field = LeaveFeatureField(world.ctx, "56 21", event);
  EXPECT_EQ(field.shown, "56/21");
  EXPECT_EQ(FeatureSum(field.scores.marks), 77);
  EXPECT_TRUE(world.prompter.prompts().empty());

  // An invalid entry sends focus back, keeps the typed text and gives one warning.
  field = LeaveFeatureField(world.ctx, "101/5", event);
  EXPECT_TRUE(field.focusBack);
  EXPECT_EQ(field.shown, "101/5");
  ASSERT_EQ(world.prompter.texts(), std::vector<std::string>{"Feature exceeds 100"});
  EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Warning);
}

// Seconds of 100 or more are read as minutes and seconds, so 102.35 is 1:02.35, that is 62.35 s,
// and 139.99 becomes 99.99. Anything from 99.99 up is capped there, and AcceptedRunTime turns the
// cap into 0, meaning no time. Other times are cut to hundredths, and text that is no time gives
// 0.
TEST(TimeText, SecondsMinutesAndTheNoTimeCap) {
  struct Case {
    std::string text;
    double seconds;
    double kept;
  };
  const Case cases[] = {
      {"1:02.35", 62.35, 62.35},
      {"102.35", 62.35, 62.35},  // minutes typed into the seconds
      {"59.5", 59.5, 59.5},
      {"0:123.4", 83.4, 83.4},
      {"123.4", 83.4, 83.4},
      {"2:00", 99.99, 0},  // too slow to be a time: kept as none
      {"139.99", 99.99, 0},
      {"99.99", 99.99, 0},
      {"99.98", 99.98, 99.98},
      {"100", 60, 60},
      {"25.678", 25.678, 25.67},  // cut, not rounded
      {"", 0, 0},
      {"abc", 0, 0},
      {"-5", 0, 0},
      {" 1:05", 65, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const double seconds = ParseTimeText(c.text);
    EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.text;
    EXPECT_DOUBLE_EQ(AcceptedRunTime(seconds), c.kept) << c.text;
  }
  EXPECT_DOUBLE_EQ(AcceptedRunTime(16.29), 16.29);  // held as 16.2899999...
}

}  // namespace
}  // namespace velmora
