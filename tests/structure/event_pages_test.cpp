/*
 * Checks the event date and identifier page. Opening fills the date from the event or, when none
 * is stored, from the test world's clock, and only ApplyEventDateId writes it back. Identifiers
 * are trimmed and capitalised on apply, and eventDateIdLayout shows the codex and national
 * identifier fields according to the meet code.
 */
#include <gtest/gtest.h>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "structure/event_choices.h"
#include "structure/event_date_id.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

TEST(EventDateId, TheDateOpensAsStoredOrAsTodayAndIsStoredOnlyByOk) {
  TestWorld w;  // its clock stands at 15 January 2021
  const int e = AddEvent(w.ctx, w.meet, Discipline::Aerials, RuleTypeChoice::Aerials);
  EventDateIdValues values = OpenEventDateId(w.ctx, w.meet, e);
  EXPECT_EQ(values.month, 1);
  EXPECT_EQ(values.day, 15);
  EXPECT_EQ(values.year, 2021);
  // Opening alone leaves the stored date at zero.
  EXPECT_EQ(w.meet.events[e].dates, (std::array<int, 3>{0, 0, 0}));

  w.meet.events[e].dates = {3, 7, 98};  // a two-digit year of an old file
  values = OpenEventDateId(w.ctx, w.meet, e);
  EXPECT_EQ(values.month, 3);
  EXPECT_EQ(values.day, 7);
  // The two-digit year 98 opens as 1998.
  EXPECT_EQ(values.year, 1998);
}

TEST(EventDateId, IdentifiersAreStoredTrimmedInCapitals) {
  TestWorld w;
  const int e = AddEvent(w.ctx, w.meet, Discipline::Moguls, RuleTypeChoice::StandardMoguls);
  EventDateIdValues values = OpenEventDateId(w.ctx, w.meet, e);
  values.month = 2;
  values.day = 29;
  values.year = 2024;
  values.eventIdFemale = " a1234 ";
  values.eventIdMale = "b0042";
  values.codexFemale = "usa0017";
  // An empty codex stays empty.
  values.codexMale = "";
  ApplyEventDateId(w.ctx, w.meet, e, values);
  const Event& event = w.meet.events[e];
  EXPECT_EQ(event.dates, (std::array<int, 3>{2, 29, 2024}));
  EXPECT_EQ(event.eventIdFemale, "A1234");
  EXPECT_EQ(event.eventIdMale, "B0042");
  EXPECT_EQ(event.codexFemale, "USA0017");
  EXPECT_EQ(event.codexMale, "");
}

TEST(EventDateId, TheIdentifierFieldsFollowTheMeetsRules) {
  struct Row {
    const char* name;
    int meetCode;
    bool codex;
    bool nationalIds;
  };
  // Each meet code is set on a fresh world, with the codex and national-id fields it should show.
  const Row rows[] = {
      {"DIV", kCodeDIV, false, true},
      {"NAT", kCodeNAT, true, true},
      {"CFS", kCodeCFS, true, false},
      {"CAN", kCodeCAN, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestWorld w;
    setMeetCode(w.meet, row.meetCode);
    const EventDateIdLayout layout = eventDateIdLayout(w.meet);
    EXPECT_EQ(layout.showCodex, row.codex);
    EXPECT_EQ(layout.showNationalIds, row.nationalIds);
  }
}

}  // namespace
}  // namespace velmora
