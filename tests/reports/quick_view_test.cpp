/*
 * Checks quickViewSettings, which turns the remembered print settings into the preset for the
 * unofficial run results of one event and sex, and chooseQuickViewOrder, which applies the same
 * rule when another order is picked in the dialog. Bib and Runorder are kept, Alphabetical becomes
 * Bib, and every other order becomes Scores. The checking orders turn Draft and the run results
 * "Changes only?" tick on, while Scores turns both off.
 */
#include "reports/quick_view.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Index into options, which is kept per format; its first member is the "Changes only?" tick.
constexpr int kRunResults = static_cast<int>(ReportFormat::RunResults);

TEST(QuickView, TheOrderIsKeptWithinBibToScoresAndDecidesChangesOnlyAndDraft) {
  struct Row {
    ReportOrder remembered;
    ReportOrder order;
    bool checking;  // "Changes only?" and Draft
  } const rows[] = {
      {ReportOrder::Alphabetical, ReportOrder::Bib, true},
      {ReportOrder::Bib, ReportOrder::Bib, true},
      {ReportOrder::Runorder, ReportOrder::Runorder, true},
      {ReportOrder::Scores, ReportOrder::Scores, false},
      {ReportOrder::GroupScores, ReportOrder::Scores, false},
      {ReportOrder::Club, ReportOrder::Scores, false},
      {ReportOrder::Seed, ReportOrder::Scores, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.remembered));
    PrintSettings settings;
    settings.order = row.remembered;
    // The ticks start the other way round, so that each must be set.
    settings.draft = !row.checking;
    settings.options[kRunResults].first = !row.checking;
    // Event 2 and Male are the preset's target; only the order and the two ticks are checked here.
    const PrintSettings preset = quickViewSettings(settings, 2, SexChoice::Male, Language::English);
    EXPECT_EQ(preset.order, row.order);
    EXPECT_EQ(preset.draft, row.checking);
    EXPECT_EQ(preset.options[kRunResults].first, row.checking);
  }
}

TEST(QuickView, PresetsTheUnofficialRunResultsOfTheEventAndSex) {
  PrintSettings settings;
  settings.eventChoice = EventChoice::Registered;
  settings.event = 0;
  settings.format = ReportFormat::EventSummary;
  settings.title = "Finals";
  settings.heat = 2;
  settings.horizontalDots = false;
  settings.pitchMode = PitchMode::SpecificPitch;
  // An option of another format, which the preset must leave alone.
  settings.options[0].first = true;

  const PrintSettings english =
      quickViewSettings(settings, 3, SexChoice::Female, Language::English);
  EXPECT_EQ(english.format, ReportFormat::RunResults);
  EXPECT_EQ(english.eventChoice, EventChoice::OneEvent);
  EXPECT_EQ(english.event, 3);
  EXPECT_EQ(english.sex, SexChoice::Female);
  EXPECT_EQ(english.title, "Unofficial");
  // The other remembered choices stay as they were.
  EXPECT_EQ(english.heat, 2);
  EXPECT_FALSE(english.horizontalDots);
  EXPECT_EQ(english.pitchMode, PitchMode::SpecificPitch);
  EXPECT_TRUE(english.options[0].first);

  // The title is a report word: a French report says it in its own way.
  EXPECT_EQ(quickViewSettings(settings, 3, SexChoice::Male, Language::French).title,
            ">>Unofficial");
}

TEST(QuickView, ChoosingAnotherOrderInTheDialogFollowsTheSameRule) {
  // Starts from default settings, which the preset turns into Bib order with Draft on.
  PrintSettings settings = quickViewSettings({}, 0, SexChoice::Both, Language::English);
  ASSERT_EQ(settings.order, ReportOrder::Bib);
  ASSERT_TRUE(settings.draft);
  // Scores clears both ticks, and Runorder then sets them again.
  chooseQuickViewOrder(settings, ReportOrder::Scores);
  EXPECT_FALSE(settings.draft);
  EXPECT_FALSE(settings.options[kRunResults].first);
  chooseQuickViewOrder(settings, ReportOrder::Runorder);
  EXPECT_TRUE(settings.draft);
  EXPECT_TRUE(settings.options[kRunResults].first);
  chooseQuickViewOrder(settings, ReportOrder::Alphabetical);
  // Alphabetical is stored as Bib, just as in the preset.
  EXPECT_EQ(settings.order, ReportOrder::Bib);
}

}  // namespace
}  // namespace velmora
