/*
 * Tests here cover storeEntrantForm and EntrantUndo. storeEntrantForm copies an edit form into an
 * entrant: it upper-cases the nation, fills nation and location from the meet code's rules,
 * derives the groups, adds the location to the meet's list, and warns when a bib is taken away.
 * EntrantUndo::record keeps a copy of one entrant with its own score records and a kind: change,
 * delete or new. undo asks first with OkCancel, then puts the entrant back in place, adds it at
 * the end, or deletes it. The undo is used up unless the user cancels or the entrant limit blocks
 * it.
 */
#include <gtest/gtest.h>

#include "document/entrant_edits.h"
#include "document/entrant_undo.h"
#include "document/meet_file.h"
#include "model/meet_codes.h"
#include "model/meet_differences.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::fixturePath;
using velmora::testing::readFileBytes;
using velmora::testing::TestWorld;

// The baseline form: lower-case nation, entered in event 1 only, and a bib of 12.
EntrantForm smithForm() {
  EntrantForm form;
  form.name = "SMITH,John";
  form.nationalId = "1234566";
  form.fisCode = "2530001";
  form.nation = "can";
  form.location = "Whistler";
  form.birthYear = 2008;
  form.birthMonth = 3;
  form.sex = "M";
  form.entered[1] = true;
  form.bib = 12;
  return form;
}

TEST(StoreEntrantForm, StoresEveryFieldAndClassifies) {
  TestWorld world;
  addEvent(world.meet, RuleSet::Moguls);
  addEvent(world.meet, RuleSet::Aerials);
  Entrant& skier = world.meet.entrant(newEntrant(world.ctx, world.meet));
  // Two events exist, so entered has two slots to check; only slot 1 is set by the form.
  storeEntrantForm(world.ctx, world.meet, smithForm(), skier);

  EXPECT_EQ(skier.name, "SMITH,John");
  EXPECT_EQ(skier.nameKey, "S532");
  EXPECT_EQ(skier.nationalId, "1234566");
  EXPECT_EQ(skier.fisCode, "2530001");
  EXPECT_EQ(skier.nation, "CAN");
  EXPECT_EQ(skier.location, "Whistler");
  EXPECT_EQ(skier.birthYear, 2008);
  EXPECT_EQ(skier.birthMonth, 3);
  EXPECT_EQ(skier.group, "MD");
  EXPECT_EQ(skier.group2, "M13");
  EXPECT_EQ(skier.sex, 'M');
  EXPECT_FALSE(skier.entered[0]);
  EXPECT_TRUE(skier.entered[1]);
  EXPECT_EQ(skier.bib, 12);
  // The stored location goes to the front of the meet's location list, ahead of the "?" entry.
  EXPECT_EQ(world.meet.locationList, (std::vector<std::string>{"Whistler", "?"}));
  EXPECT_TRUE(world.prompter.prompts().empty());
}

TEST(StoreEntrantForm, NationAndLocationDefaults) {
  struct Case {
    int code;
    const char* nation;
    const char* location;
    const char* storedNation;
    const char* storedLocation;
  };
  // Under DIV the location is kept as typed and an empty nation becomes USA. Under NOR an empty or
  // "?" location takes the stored nation.
  const Case cases[] = {
      {kCodeDIV, "", "", "USA", ""},
      {kCodeDIV, "", "?", "USA", "?"},
      {kCodeNOR, "sui", "", "SUI", "SUI"},
      {kCodeNOR, "", "?", "USA", "USA"},
      {kCodeNOR, "sui", "Davos", "SUI", "Davos"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nation);
    TestWorld world;
    setMeetCode(world.meet, c.code);
    EntrantForm form = smithForm();
    form.nation = c.nation;
    form.location = c.location;
    Entrant& skier = world.addEntrant("");
    storeEntrantForm(world.ctx, world.meet, form, skier);
    EXPECT_EQ(skier.nation, c.storedNation) << c.code << c.nation << c.location;
    EXPECT_EQ(skier.location, c.storedLocation) << c.code << c.nation << c.location;
    // The list's first entry is the stored location, or "?" when that is empty.
    EXPECT_EQ(world.meet.locationList.front(),
              std::string(c.storedLocation).empty() ? "?" : c.storedLocation);
  }
}

TEST(StoreEntrantForm, NoSexChoiceAndNoAgeClass) {
  TestWorld world;
  setMeetCode(world.meet, kCodeNAT);
  EntrantForm form = smithForm();
  form.sex = "";
  // The entrant already has a group, so the test shows that storing replaces it with "?".
  Entrant& skier = world.addEntrant("", 'F');
  skier.group = "FD";
  storeEntrantForm(world.ctx, world.meet, form, skier);
  // With no sex chosen, sex and both groups become '?', overwriting the earlier "FD".
  EXPECT_EQ(skier.group, "?");
  EXPECT_EQ(skier.group2, "?");
  EXPECT_EQ(skier.sex, '?');
}

TEST(StoreEntrantForm, BibsByEventTakeTheCurrentEventsBib) {
  TestWorld world;
  addEvent(world.meet, RuleSet::Moguls);
  addEvent(world.meet, RuleSet::Aerials);
  world.meet.bibsByEvent = true;
  selectEvent(world.meet, 1);
  EntrantForm form = smithForm();
  // With bibs by event, the form's single bib is ignored. The entrant's bib comes from the current
  // event, selected as 1, so it is 7.
  form.bib = 99;  // not shown with bibs by event
  form.eventBibs[0] = 5;
  form.eventBibs[1] = 7;
  Entrant& skier = world.addEntrant("");
  storeEntrantForm(world.ctx, world.meet, form, skier);
  EXPECT_EQ(skier.eventBib[0], 5);
  EXPECT_EQ(skier.eventBib[1], 7);
  EXPECT_EQ(skier.bib, 7);
}

TEST(StoreEntrantForm, TakingTheBibAwayWarns) {
  TestWorld world;
  Entrant& skier = world.addEntrant("SMITH,John", 'M', 12);
  // entrantFormFrom fills the form back from the entrant, so storing it after one edit changes
  // only that field.
  EntrantForm form = entrantFormFrom(skier);
  EXPECT_EQ(form.bib, 12);
  EXPECT_EQ(form.sex, "M");
  form.bib = 0;
  storeEntrantForm(world.ctx, world.meet, form, skier);
  EXPECT_EQ(skier.bib, 0);
  // Taking the bib down to zero stores the zero and warns once.
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_EQ(world.prompter.prompts()[0].text,
            "Warning: Scores may not be saved for competitors with a zero bib number");
}

// --- undo ---------------------------------------------------------------------

TEST(EntrantUndo, ACopyOwnsItsScoreRecordsAndKeepsEmptySlotsEmpty) {
  TestWorld world;
  Entrant& skier = world.addEntrant("SMITH,John", 'M', 12);
  runScore(world.ctx, skier, 2, 1).judge[0] = 4.5;
  EntrantUndo undo;
  EXPECT_FALSE(undo.available());
  // The copy is taken at this moment; later edits to the entrant must not reach it.
  undo.record(kUndoChange, skier);
  ASSERT_NE(findRunScore(undo.copy(), 2, 1), nullptr);
  // The copy has its own score record, not a pointer into the entrant's.
  EXPECT_NE(findRunScore(undo.copy(), 2, 1), findRunScore(skier, 2, 1));

  // The edit: a new name, a changed score and a score where there was none.
  skier.name = "SMYTHE,John";
  runScore(world.ctx, skier, 2, 1).judge[0] = 1.0;
  // Creates a score in a slot the recorded copy left empty.
  runScore(world.ctx, skier, 0, 0).judge[0] = 3.0;
  EXPECT_EQ(findRunScore(undo.copy(), 2, 1)->judge[0], 4.5);
  EXPECT_EQ(findRunScore(undo.copy(), 0, 0), nullptr);

  // undo asks with the name taken from the copy, then writes it back over the same entrant object.
  EXPECT_TRUE(undo.undo(world.ctx, world.meet));
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_EQ(world.prompter.prompts()[0].text, "Unchange SMITH,John");
  EXPECT_EQ(world.prompter.prompts()[0].buttons, Buttons::OkCancel);
  Entrant& restored = world.meet.entrant(0);
  EXPECT_EQ(&restored, &skier);
  EXPECT_EQ(restored.name, "SMITH,John");
  EXPECT_EQ(findRunScore(restored, 2, 1)->judge[0], 4.5);
  // A score added after recording is gone after the undo, because empty slots in the copy are
  // restored empty.
  EXPECT_EQ(findRunScore(restored, 0, 0), nullptr);
  EXPECT_FALSE(undo.available());
  // Once used, the undo is gone: it returns false and asks nothing.
  EXPECT_FALSE(undo.undo(world.ctx, world.meet));
  EXPECT_EQ(world.prompter.prompts().size(), 1u);
}

// The undo copy keeps every field an entrant has: undoing a change that wiped
// the entrant, or a delete, gives back the meet file byte for byte.
TEST(EntrantUndo, UndoingGivesBackTheSameMeetFile) {
  // Bibs by event adds the per-event bibs, so both bib modes are checked.
  for (const bool bibsByEvent : {false, true}) {
    SCOPED_TRACE(bibsByEvent ? "bibs by event" : "one bib per entrant");
    TestWorld world;
    TestWorld untouched;
    // Both meets are read from the same file; untouched serves as the reference for fields the
    // file does not hold.
    for (Meet* m : {&world.meet, &untouched.meet}) {
      readMeet(world.ctx, readFileBytes(fixturePath("full_meet.vlm")), *m);
      if (!bibsByEvent) continue;
      m->bibsByEvent = true;
      for (int e = 0; e < m->eventCount; ++e) storeEventBibs(*m, e);
    }
    Meet& meet = world.meet;
    const std::string before = writeMeet(world.ctx, meet);
    for (int i = 0; i < meet.entrantCount(); ++i) {
      SCOPED_TRACE(meet.entrant(i).name);
      EntrantUndo undo;
      undo.record(kUndoChange, meet.entrant(i));
      // Resetting the entrant to Entrant{} clears every field, so the undo must restore them all.
      meet.entrant(i) = Entrant{};
      ASSERT_TRUE(undo.undo(world.ctx, meet));
      ASSERT_EQ(writeMeet(world.ctx, meet), before);
      // Fields the file does not hold come back too.
      ASSERT_EQ(firstDifference(meet, untouched.meet), "");
    }
    // The last entrant, deleted, comes back in its place.
    EntrantUndo undo;
    const int last = meet.entrantCount() - 1;
    undo.record(kUndoDelete, meet.entrant(last));
    // Deleting the last entrant and undoing it puts it back at the end, which is where it was, so
    // the file matches.
    ASSERT_TRUE(deleteEntrant(meet, last));
    ASSERT_TRUE(undo.undo(world.ctx, meet));
    EXPECT_EQ(writeMeet(world.ctx, meet), before);
  }
}

TEST(EntrantUndo, CancelKeepsTheUndo) {
  TestWorld world;
  Entrant& skier = world.addEntrant("SMITH,John");
  EntrantUndo undo;
  undo.record(kUndoChange, skier);
  skier.name = "SMYTHE,John";
  world.prompter.queue(Answer::Cancel);
  // Cancel makes undo return false, leave the entrant as edited, and keep the undo for a later
  // try.
  EXPECT_FALSE(undo.undo(world.ctx, world.meet));
  EXPECT_EQ(skier.name, "SMYTHE,John");
  EXPECT_TRUE(undo.available());
}

TEST(EntrantUndo, ADeletedEntrantReturnsAtTheEndWithItsScores) {
  TestWorld world;
  Entrant& first = world.addEntrant("ALPHA,Ann", 'F', 1);
  world.addEntrant("BRAVO,Bob", 'M', 2);
  world.addEntrant("CHARLIE,Cy", 'M', 3);
  runScore(world.ctx, first, 0, 1).judge[3] = 7.5;

  EntrantUndo undo;
  undo.record(kUndoDelete, first);
  // deleteEntrant moves the last entrant into the freed slot, so CHARLIE moves to 0 and BRAVO
  // stays at 1.
  ASSERT_TRUE(deleteEntrant(world.meet, 0));
  ASSERT_EQ(world.meet.entrantCount(), 2);
  EXPECT_EQ(world.meet.entrant(0).name, "CHARLIE,Cy");
  EXPECT_EQ(world.meet.entrant(1).name, "BRAVO,Bob");
  // An index past the end is refused.
  EXPECT_FALSE(deleteEntrant(world.meet, 2));

  world.ctx.language = Language::French;
  // The prompt uses the context's language.
  EXPECT_TRUE(undo.undo(world.ctx, world.meet));
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{cp("Rétablir ALPHA,Ann")});
  ASSERT_EQ(world.meet.entrantCount(), 3);
  // An undeleted entrant is added at the end, index 2 here, with its scores and bib.
  const Entrant& back = world.meet.entrant(2);
  EXPECT_EQ(back.name, "ALPHA,Ann");
  EXPECT_EQ(back.bib, 1);
  ASSERT_NE(findRunScore(back, 0, 1), nullptr);
  EXPECT_EQ(findRunScore(back, 0, 1)->judge[3], 7.5);
  EXPECT_EQ(findRunScore(back, 0, 0), nullptr);
}

TEST(EntrantUndo, UndeleteStopsAtTheEntrantLimit) {
  TestWorld world;
  Entrant& gone = world.addEntrant("ALPHA,Ann", 'F', 1);
  EntrantUndo undo;
  undo.record(kUndoDelete, gone);
  deleteEntrant(world.meet, 0);
  // Fills the meet to kMaxEntrants, so there is no slot left for the undelete.
  for (int i = 0; i < kMaxEntrants; ++i) newEntrant(world.ctx, world.meet);
  // The question is asked first, then the limit message. The undo fails but stays available.
  EXPECT_FALSE(undo.undo(world.ctx, world.meet));
  EXPECT_EQ(world.prompter.texts(),
            (std::vector<std::string>{"Undelete ALPHA,Ann",
                                      "Maximum of 500 entrants reached. Aborting!"}));
  EXPECT_TRUE(undo.available());
  EXPECT_EQ(world.meet.entrantCount(), kMaxEntrants);
}

TEST(EntrantUndo, UndoingANewEntrantDeletesIt) {
  TestWorld world;
  world.addEntrant("ALPHA,Ann");
  world.addEntrant("BRAVO,Bob");
  Entrant& added = world.meet.entrant(newEntrant(world.ctx, world.meet));
  storeEntrantForm(world.ctx, world.meet, smithForm(), added);
  EntrantUndo undo;
  undo.record(kUndoNew, added);
  // A later delete moves it; it is still found.
  deleteEntrant(world.meet, 0);
  EXPECT_TRUE(undo.undo(world.ctx, world.meet));
  EXPECT_EQ(world.prompter.texts().back(), "Delete SMITH,John");
  ASSERT_EQ(world.meet.entrantCount(), 1);
  EXPECT_EQ(world.meet.entrant(0).name, "BRAVO,Bob");
}

TEST(EntrantUndo, AnUnknownKindOnlyAsks) {
  TestWorld world;
  Entrant& skier = world.addEntrant("ALPHA,Ann");
  EntrantUndo undo;
  // 'X' is none of the known kinds: undo only asks, changes nothing, returns false and uses up the
  // undo.
  undo.record('X', skier);
  EXPECT_FALSE(undo.undo(world.ctx, world.meet));
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Unknown operation on ALPHA,Ann"});
  EXPECT_EQ(world.meet.entrantCount(), 1);
  EXPECT_FALSE(undo.available());
}

}  // namespace
}  // namespace velmora
