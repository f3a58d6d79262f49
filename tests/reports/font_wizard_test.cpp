/*
 * Checks how report pitch is chosen. FontWizard first narrows the pitch until the longest line
 * fits the width, then may offer a smaller pitch that saves a mostly empty last page.
 * FontWizardSinglePage shrinks a one-page list until its folded columns fit. choosePitch decides,
 * from the pitch mode and format, whether either runs at all. Each row runs once per answer, with
 * a fresh TestWorld whose prompter is queued with that answer, so the prompt log and the result
 * belong to one run only.
 */
#include "reports/font_wizard.h"

#include <gtest/gtest.h>

#include "report_test_support.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using testing::filledReport;
using testing::FixedMetrics;
using testing::letterPages;
using testing::TestWorld;

// With the test metrics a letter page (11520 x 15120 twips) holds 101
// characters of 114 twips and 54 lines of 228 twips at pitch 9.5. Expected
// pitches and questions come from a small model of the rules written apart
// from this code.
struct WizardRow {
  const char* name;
  ReportText text;
  // Lines set aside for the heading on each page; letterPages takes them off the lines a page can
  // hold.
  int headingLines;
  double lastPitch;
  double pitch;          // the result when the question (if any) is answered Yes
  const char* question;  // nullptr: no question
  // Equals pitch in rows that ask nothing, since no answer is used there.
  double pitchWhenNo;
};

// Adds two closing lines of the given width to the report, so a row can show that these lines do
// not narrow the pitch however wide they are.
ReportText withLastLines(ReportText text, int width) {
  text.appendLine(std::string(static_cast<std::size_t>(width), 'w'));
  text.appendLine(std::string(static_cast<std::size_t>(width), 'w'));
  return text;
}

TEST(FontWizard, FitsTheWidthThenOffersToSaveAMostlyEmptyLastPage) {
  const char* const kFourToThree =
      "FontWizard can go from 4 to 3 pages by changing from 9.50 to 7.50 pitch. OK?";
  // Narrowing keeps 3 characters spare, so 98 of the 101 are usable: 99 characters give floor(9.5
  // x 98 / 99 x 10) / 10 = floor(94.04) / 10 = 9.4, and 120 give floor(77.58) / 10 = 7.7, the
  // pitch the page-saving question then starts from.
  const WizardRow rows[] = {
      {"narrow short report", filledReport(40), 0, 9.5, 9.5, nullptr, 9.5},
      {"longest line is the width less 3", filledReport(40, 98), 0, 9.5, 9.5, nullptr, 9.5},
      {"one character more narrows to 9.4", filledReport(40, 99), 0, 9.5, 9.4, nullptr, 9.4},
      {"last page 78% full", filledReport(207), 0, 9.5, 7.5, kFourToThree, 9.5},
      {"same pitch as last time is taken silently", filledReport(207), 0, 7.5, 7.5, nullptr, 7.5},
      {"heading lines count as lines", filledReport(197), 10, 9.5, 7.5, kFourToThree, 9.5},
      {"whole pages are left alone", filledReport(216), 0, 9.5, 9.5, nullptr, 9.5},
      {"a last page under 75% is left alone", filledReport(99), 0, 9.5, 9.5, nullptr, 9.5},
      {"wide and long: the width pitch is the start", filledReport(170, 120), 0, 9.5, 6.1,
       "FontWizard can go from 3 to 2 pages by changing from 7.70 to 6.10 pitch. OK?", 7.7},
      {"the two closing lines do not count for the width",
       withLastLines(filledReport(168, 120), 200), 0, 9.5, 6.1,
       "FontWizard can go from 3 to 2 pages by changing from 7.70 to 6.10 pitch. OK?", 7.7},
  };
  const FixedMetrics metrics;
  for (const WizardRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Yes comes first, so rows without a question are checked on the Yes pass alone.
    for (const Answer answer : {Answer::Yes, Answer::No}) {
      TestWorld world;
      world.prompter.queue(answer);
      // 11520 is the letter page width in twips, the same page the metrics were sized against.
      const FontWizardInput input{row.text, metrics, 11520, letterPages(metrics, row.headingLines),
                                  row.lastPitch};
      const double pitch = FontWizard(world.ctx, input);
      if (row.question == nullptr) {
        EXPECT_TRUE(world.prompter.prompts().empty());
        EXPECT_DOUBLE_EQ(pitch, row.pitch);
        // With no question the queued answer is never read, so a No pass would only repeat the Yes
        // pass.
        break;
      }
      // ASSERT rather than EXPECT, so that prompts()[0] below is never read from an empty log.
      ASSERT_EQ(world.prompter.prompts().size(), 1u);
      EXPECT_EQ(world.prompter.prompts()[0].text, row.question);
      EXPECT_EQ(world.prompter.prompts()[0].buttons, Buttons::YesNo);
      EXPECT_DOUBLE_EQ(pitch, answer == Answer::Yes ? row.pitch : row.pitchWhenNo);
    }
  }
}

// An entrant list: ten lines above the column headings, the '=' line, rows.
ReportText singlePageList(int lines) {
  // The ten heading lines, the column headings and the '=' line count towards the requested total,
  // so rows fill only the lines left after these twelve.
  ReportText text;
  for (int i = 0; i < 10; ++i) text.appendLine("head");
  text.appendLine("Ord Bib Name          Gp  Rep");
  text.appendLine("=== === ====          ==  ===");
  while (text.lineCount() < lines) text.appendLine("  1 101 NAME, First   F   MSS");
  return text;
}

TEST(FontWizard, SinglePageOutputShrinksUntilTheFoldedColumnsFitTheWidth) {
  const FixedMetrics metrics;
  struct Row {
    const char* name;
    int lines;
    double lastPitch;
    // Passed through FontWizardInput; a quick view still shrinks the pitch but never asks first.
    bool quickView;
    double pitch;
    bool asks;
  } const rows[] = {
      {"99 lines after a 9.5 job keep 9.5", 99, 9.5, false, 9.5, false},
      {"99 lines after a smaller job fit at 9.5 again", 99, 8.0, false, 9.5, false},
      // At 9.5 the 300 lines need 7 columns of 29 characters; at 6.4 they fit.
      {"300 lines", 300, 9.5, false, 6.4, true},
      {"the unofficial quick view never asks", 300, 9.5, true, 6.4, false},
      {"the pitch of the last job is taken silently", 300, 6.4, false, 6.4, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ReportText text = singlePageList(row.lines);
    for (const Answer answer : {Answer::Yes, Answer::No}) {
      TestWorld world;
      world.prompter.queue(answer);
      // The same text serves both answers, and it is rebuilt only once per row.
      const FontWizardInput input{text,          metrics,      11520, letterPages(metrics),
                                  row.lastPitch, row.quickView};
      const double pitch = FontWizardSinglePage(world.ctx, input);
      if (!row.asks) {
        EXPECT_TRUE(world.prompter.prompts().empty());
        EXPECT_DOUBLE_EQ(pitch, row.pitch);
        break;
      }
      ASSERT_EQ(world.prompter.prompts().size(), 1u);
      EXPECT_EQ(world.prompter.prompts()[0].text,
                "FontWizard needs to change the font size from 9.50 to 6.40 pitch. OK?");
      // Answering No keeps 9.5, the pitch the list starts from, even though the rows then do not
      // fit.
      EXPECT_DOUBLE_EQ(pitch, answer == Answer::Yes ? row.pitch : 9.5);
    }
  }
}

TEST(FontWizard, ThePitchModeDecidesWhetherItRuns) {
  const FixedMetrics metrics;
  struct Row {
    const char* name;
    PitchMode mode;
    ReportFormat format;
    // Only the EventDetailed row sets it, and there choosePitch returns it as is without running
    // FontWizard.
    std::optional<double> bracketPitch;
    double pitch;
    bool asks;
    bool quickView = false;
    int width = 60;  // of every line of the 207-line report
  } const rows[] = {
      {"FontWizard sets pitch", PitchMode::FontWizard, ReportFormat::RunResults, {}, 7.5, true},
      {"default pitch", PitchMode::DefaultPitch, ReportFormat::RunResults, {}, 9.5, false},
      {"specific pitch", PitchMode::SpecificPitch, ReportFormat::RunResults, {}, 8.3, false},
      {"FreeStyle Points never runs it",
       PitchMode::FontWizard,
       ReportFormat::FreestylePoints,
       {},
       9.5,
       false},
      {"the bracket drawing brings its own", PitchMode::FontWizard, ReportFormat::EventDetailed,
       6.5, 6.5, false},
      // The quick view keeps 9.5 where FontWizard would offer 7.5 to save a page,
      {"quick view", PitchMode::FontWizard, ReportFormat::RunResults, {}, 9.5, false, true},
      {"quick view over a specific pitch",
       PitchMode::SpecificPitch,
       ReportFormat::RunResults,
       {},
       9.5,
       false,
       true},
      // but narrows rows too wide for the page: 98 of 101 characters used,
      // floor(9.5 x 98 / 120 x 10) / 10.
      {"quick view of wide rows",
       PitchMode::FontWizard,
       ReportFormat::RunResults,
       {},
       7.7,
       false,
       true,
       120},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ReportText text = filledReport(207, row.width);
    // Every row starts from a last pitch of 9.5, so taking the last pitch silently never hides a
    // question here.
    const FontWizardInput input{text, metrics, 11520, letterPages(metrics), 9.5, row.quickView};
    TestWorld world;
    // Yes is queued for every row, so the one row that asks comes back with the offered 7.5.
    world.prompter.queue(Answer::Yes);
    PrintSettings settings;
    settings.pitchMode = row.mode;
    // Set in every row, but only the SpecificPitch row returns it; the quick view row over a
    // specific pitch still returns 9.5.
    settings.specificPitch = 8.3;
    settings.format = row.format;
    EXPECT_DOUBLE_EQ(choosePitch(world.ctx, settings, input, row.bracketPitch), row.pitch);
    EXPECT_EQ(world.prompter.prompts().size(), row.asks ? 1u : 0u);
  }
}

}  // namespace
}  // namespace velmora
