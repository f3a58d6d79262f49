/*
 * Tests the combined-results selection. OpenCombinedSelection and the group helpers fill a
 * CombinedSelection of per-event counts flags and group letters. SelectCombined checks that
 * selection and asks through the prompter. On acceptance it writes inCombined, combinedGroup and
 * combinedGroupsInUse into the meet events. In the cancelled case, the StaysOpen outcome stores
 * none of this.
 */
#include "structure/combined_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/meet.h"
#include "structure/event_choices.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;
using Texts = std::vector<std::string>;
using R = RuleTypeChoice;

// Moguls, its final (qualified by it), a dual fed by the moguls, aerials, big
// air, slopestyle and a multi-feature event.
struct CombinedWorld {
  // The events are added in order, so their indices run 0 to 6. Giving the final and the dual
  // moguls as qualifierEvent makes them a moguls final and a dual fed by moguls.
  TestWorld w;
  int moguls = AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls);
  int final = AddEvent(w.ctx, w.meet, Discipline::Moguls, R::StandardMoguls);
  int duals = AddEvent(w.ctx, w.meet, Discipline::Duals, R::FivePointDuals);
  int aerials = AddEvent(w.ctx, w.meet, Discipline::Aerials, R::Aerials);
  int bigAir = AddEvent(w.ctx, w.meet, Discipline::BigAir, R::HundredPointAveraged);
  int slope = AddEvent(w.ctx, w.meet, Discipline::Slopestyle, R::HundredPointAveraged);
  int features = AddEvent(w.ctx, w.meet, Discipline::Other, R::MultiFeature);
  CombinedWorld() {
    w.meet.events[final].qualifierEvent = moguls;
    w.meet.events[duals].qualifierEvent = moguls;
  }
};

TEST(SelectCombined, StandardGroupsFollowTheRuleSetAndNoGroupsClearsThem) {
  CombinedWorld c;
  CombinedSelection selection = OpenCombinedSelection(c.w.meet);
  standardCombinedGroups(c.w.meet, selection);
  // Letters by event index: moguls and its final take 'm', aerials and big air 'a', slopestyle
  // 's', and the dual and multi-feature events get none.
  const std::string letters(selection.group.begin(), selection.group.begin() + 7);
  EXPECT_EQ(letters, std::string("mm\0aas\0", 7));
  clearCombinedGroups(selection);
  EXPECT_EQ(std::string(selection.group.begin(), selection.group.begin() + 7),
            std::string(7, '\0'));
}

TEST(SelectCombined, ACountingFinalIsQuestionedAndCancelStoresNothing) {
  CombinedWorld c;
  CombinedSelection selection;
  selection.counts[c.moguls] = true;
  selection.counts[c.final] = true;
  selection.counts[c.duals] = true;  // a dual with a qualifier is not asked about
  selection.group[c.moguls] = 'm';
  // Cancel answers the question about the counting final.
  c.w.prompter.queue(Answer::Cancel);
  EXPECT_EQ(SelectCombined(c.w.ctx, c.w.meet, selection), PageOutcome::StaysOpen);
  EXPECT_EQ(c.w.prompter.texts(),
            Texts{"Finals are not supposed to be part of combined in Moguls2"});
  // Aerials is not selected yet keeps inCombined, so nothing from the selection was stored.
  EXPECT_TRUE(c.w.meet.events[c.aerials].inCombined);  // as before
  EXPECT_EQ(c.w.meet.events[c.moguls].combinedGroup, 0);

  c.w.prompter.clear();
  c.w.prompter.queue(Answer::Ok);
  EXPECT_EQ(SelectCombined(c.w.ctx, c.w.meet, selection), PageOutcome::Accepted);
  EXPECT_TRUE(c.w.meet.events[c.final].inCombined);
  EXPECT_FALSE(c.w.meet.events[c.aerials].inCombined);
  EXPECT_EQ(c.w.meet.events[c.moguls].combinedGroup, 'm');
  // Storing a group letter turns combinedGroupsInUse on.
  EXPECT_TRUE(c.w.meet.combinedGroupsInUse);
}

TEST(SelectCombined, AtLeastOneEventMustCountAndABlankLetterIsNoGroup) {
  CombinedWorld c;
  CombinedSelection selection;
  EXPECT_EQ(SelectCombined(c.w.ctx, c.w.meet, selection), PageOutcome::StaysOpen);
  EXPECT_EQ(c.w.prompter.texts(), Texts{"Please select at least 1 event"});

  c.w.meet.combinedGroupsInUse = true;
  selection.counts[c.aerials] = true;
  // A blank letter is stored as 0. With no letter left, combinedGroupsInUse is turned off even
  // though it was on.
  selection.group[c.aerials] = ' ';
  EXPECT_EQ(SelectCombined(c.w.ctx, c.w.meet, selection), PageOutcome::Accepted);
  EXPECT_EQ(c.w.meet.events[c.aerials].combinedGroup, 0);
  EXPECT_FALSE(c.w.meet.combinedGroupsInUse);
}

}  // namespace
}  // namespace velmora
