/*
 * Checks the officials page of an event: how typed names are put into normal form and joined to
 * the meet's officials list, how Copy fills other events, which names the choice boxes offer, and
 * which slots are shown for each discipline. OfficialsWorld points the home folder at a fixture
 * holding national lists and adds one moguls and one aerials event. The page is driven by
 * OpenOfficials, an edit of the returned values, then ApplyOfficials, and no prompt is expected
 * when names are applied.
 */
#include "structure/event_officials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/meet.h"
#include "structure/event_choices.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::fixturePath;
using velmora::testing::TestWorld;
using Names = std::vector<std::string>;

// A world whose national lists know the official Al Adams, number 1234566.
struct OfficialsWorld {
  TestWorld w;
  int moguls;
  int aerials;
  OfficialsWorld() {
    // Set before any event is added or any list loaded, so national lookups read the fixture
    // folder.
    w.ctx.settings.homeDir = fixturePath("people_home");
    moguls = AddEvent(w.ctx, w.meet, Discipline::Moguls, RuleTypeChoice::StandardMoguls);
    aerials = AddEvent(w.ctx, w.meet, Discipline::Aerials, RuleTypeChoice::Aerials);
  }
};

TEST(Officials, NamesAreStoredInNormalFormAndJoinTheMeetsOfficials) {
  OfficialsWorld o;
  officialChoices(o.w.ctx, o.w.meet);  // opening the page loads the national lists
  OfficialsValues values = OpenOfficials(o.w.meet, o.moguls);
  // Typed forms cover surname-comma, given-name-first with a bracket tag, blanks only, and extra
  // spaces with a tag in parentheses and a number in braces.
  values.names[0] = "adams, al";
  values.names[1] = "john smith [can]";
  values.names[2] = "  ";
  values.names[kHeadJudgeSlot] = "lee,  ann (chief) {777}";
  values.tdNumber = " 42 ";
  values.tdNation = "cana";
  ApplyOfficials(o.w.ctx, o.w.meet, o.moguls, values);
  const Event& event = o.w.meet.events[o.moguls];
  EXPECT_EQ(event.judgeNames[0], "ADAMS,Al {1234566}");  // number from the national list
  // The bracket tag is kept as typed, lower case included.
  EXPECT_EQ(event.judgeNames[1], "SMITH,John [can]");
  EXPECT_EQ(event.judgeNames[2], "");
  EXPECT_EQ(event.judgeNames[kHeadJudgeSlot], "LEE,Ann (chief) {777}");
  EXPECT_EQ(event.tdNumber, "42");
  // The four-letter nation "cana" is expected to be stored as "CAN".
  EXPECT_EQ(event.tdNation, "CAN");
  // The list holds the three names in reverse slot order, and the blank slot adds nothing.
  EXPECT_EQ(o.w.meet.officialsList,
            (Names{"LEE,Ann (chief) {777}", "SMITH,John [can]", "ADAMS,Al {1234566}"}));
  EXPECT_TRUE(o.w.prompter.prompts().empty());
}

TEST(Officials, CopyFillsOnlyEmptyNonJudgeSlotsOfOtherEvents) {
  OfficialsWorld o;
  Event& other = o.w.meet.events[o.aerials];
  // An already filled non-judge slot of the other event must survive the copy.
  other.judgeNames[kHeadJudgeSlot + 1] = "KEEP,Me";
  OfficialsValues values = OpenOfficials(o.w.meet, o.moguls);
  values.names[0] = "JUDGE,One";
  values.names[kHeadJudgeSlot] = "HEAD,Judge";
  values.names[kHeadJudgeSlot + 1] = "CHIEF,Comp";
  values.names[kJudgeNameSlots - 1] = "SEC,Retary";
  values.copyToOtherEvents = true;
  ApplyOfficials(o.w.ctx, o.w.meet, o.moguls, values);
  // Judge slot 0 is not copied even though it was filled.
  EXPECT_EQ(other.judgeNames[0], "");
  EXPECT_EQ(other.judgeNames[kHeadJudgeSlot], "HEAD,Judge");
  EXPECT_EQ(other.judgeNames[kHeadJudgeSlot + 1], "KEEP,Me");
  EXPECT_EQ(other.judgeNames[kJudgeNameSlots - 1], "SEC,Retary");

  // Without the tick nothing is copied.
  OfficialsWorld plain;
  // A fresh world, so the copy above cannot leak into this check; the values are reused as they
  // stand.
  values.copyToOtherEvents = false;
  ApplyOfficials(plain.w.ctx, plain.w.meet, plain.moguls, values);
  EXPECT_EQ(plain.w.meet.events[plain.aerials].judgeNames[kHeadJudgeSlot], "");
}

TEST(Officials, BoxesOfferTheMeetsAndTheNationalOfficials) {
  OfficialsWorld o;
  addOfficial(o.w.meet, "JONES,Ann");
  // The meet's own officials come first, then the national ones.
  Names choices = officialChoices(o.w.ctx, o.w.meet);
  EXPECT_EQ(choices, (Names{"JONES,Ann", "ADAMS,Al {1234566}"}));
  // A typed name is put into normal form and added at the front of choices.
  EXPECT_EQ(addTypedOfficial(o.w.ctx, choices, "baker, bo"), "BAKER,Bo");
  // A name typed given-name-first that matches an existing entry returns that entry and adds
  // nothing.
  EXPECT_EQ(addTypedOfficial(o.w.ctx, choices, "Ann Jones"), "JONES,Ann");
  // Blank input returns empty and leaves choices alone, as the final check confirms.
  EXPECT_EQ(addTypedOfficial(o.w.ctx, choices, " "), "");
  EXPECT_EQ(choices, (Names{"BAKER,Bo", "JONES,Ann", "ADAMS,Al {1234566}"}));
}

TEST(Officials, JudgesUpToThePanelAndStartAndTimingOnlyForMoguls) {
  OfficialsWorld o;
  o.w.meet.events[o.moguls].judgeCount = 3;
  // With 3 judges, slots 0 to 2 show and slot 3 is hidden.
  EXPECT_TRUE(officialSlotShown(o.w.meet, o.moguls, 2));
  EXPECT_FALSE(officialSlotShown(o.w.meet, o.moguls, 3));
  EXPECT_TRUE(officialSlotShown(o.w.meet, o.moguls, kHeadJudgeSlot));
  EXPECT_TRUE(officialSlotShown(o.w.meet, o.moguls, kStartSlot));
  EXPECT_TRUE(officialSlotShown(o.w.meet, o.moguls, kTimingSlot));
  // Start and timing slots show for moguls only.
  EXPECT_FALSE(officialSlotShown(o.w.meet, o.aerials, kStartSlot));
  EXPECT_FALSE(officialSlotShown(o.w.meet, o.aerials, kTimingSlot));
  EXPECT_TRUE(officialSlotShown(o.w.meet, o.aerials, kJudgeNameSlots - 1));
  EXPECT_EQ(officialSlotLabel(kTimingSlot).text(Language::English), "Ti&ming");
}

}  // namespace
}  // namespace velmora
