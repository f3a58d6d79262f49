/*
 * Tests the seeded meet generator and its random source. SeededRandom must follow a fixed sequence
 * and draw within closed ranges. A generated meet must read back without prompts and write the
 * same bytes again, the same seed must give the same meet, and counts outside the meet limits must
 * be refused. The FullMeet suite builds one 500-entrant, 15-event meet once and only reads it. It
 * checks distinct entrants, scores within each rule set's scale, jumps with valid degrees of
 * difficulty, typed marks the score screen accepts, and finals drawn from their qualifiers.
 */
#include "generator/meet_generator.h"

#include <gtest/gtest.h>

#include <set>

#include "document/meet_file.h"
#include "generator/seeded_random.h"
#include "model/meet.h"
#include "scoring/judge_entry.h"
#include "scoring/jump_dd.h"
#include "scoring/jump_screen.h"
#include "scoring/panel.h"
#include "scoring/score_scale.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

// Sets only the counts and the seed; title, location and meet code keep their defaults.
GeneratorOptions sized(int entrants, int events, std::uint64_t seed) {
  GeneratorOptions options;
  options.entrants = entrants;
  options.events = events;
  options.seed = seed;
  return options;
}

// Generates into a fresh world and returns the written file, so two meets are compared whole, byte
// for byte.
std::string generatedBytes(const GeneratorOptions& options) {
  TestWorld world;
  EXPECT_TRUE(GenerateMeet(world.ctx, world.meet, options));
  return writeMeet(world.ctx, world.meet);
}

TEST(SeededRandom, FollowsTheSplitmix64Sequence) {
  SeededRandom random(1234567);
  // The first three outputs for seed 1234567 pin the sequence, so any change to it changes every
  // generated meet.
  EXPECT_EQ(random.next(), 6457827717110365317ull);
  EXPECT_EQ(random.next(), 3203168211198807973ull);
  EXPECT_EQ(random.next(), 9817491932198370423ull);

  SeededRandom draws(7);
  std::set<int> seen;
  // 2000 draws of between(-2, 3) must stay inside the closed range and hit all six values; equal
  // bounds return that bound.
  for (int i = 0; i < 2000; ++i) {
    const int value = draws.between(-2, 3);
    ASSERT_GE(value, -2);
    ASSERT_LE(value, 3);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(draws.between(5, 5), 5);
}

// What a secretary does with the file: open it, save it, open it again. Not
// one message, the same bytes, the same results.
TEST(MeetGenerator, ReadsBackSilentlyAndWritesTheSameBytes) {
  auto atMeet = [](GeneratorOptions options, int meetCode) {
    options.meetCode = meetCode;
    return options;
  };
  // Canadian rules by default; USSA, FIS and Rocky rules change classes, jump
  // tables and the number of mogul jumps.
  const GeneratorOptions cases[] = {sized(1, 1, 1),
                                    sized(20, 3, 7),
                                    atMeet(sized(64, 6, 99), kCodeDIV),
                                    atMeet(sized(137, 11, 2021), kCodeNOR),
                                    atMeet(sized(90, 15, 5), kCodeROC),
                                    sized(500, 15, 42)};
  for (const GeneratorOptions& options : cases) {
    SCOPED_TRACE(::testing::Message()
                 << options.entrants << " entrants, " << options.events << " events, seed "
                 << options.seed << ", meet code " << options.meetCode);
    TestWorld made;
    ASSERT_TRUE(GenerateMeet(made.ctx, made.meet, options));
    EXPECT_EQ(made.prompter.texts(), std::vector<std::string>{});
    EXPECT_EQ(made.meet.entrantCount(), options.entrants);
    EXPECT_EQ(made.meet.eventCount, options.events);
    const std::string written = writeMeet(made.ctx, made.meet);

    TestWorld opened;
    const ReadResult read = readMeet(opened.ctx, written, opened.meet);
    EXPECT_EQ(read.end, ReadEnd::Complete);
    EXPECT_EQ(opened.prompter.texts(), std::vector<std::string>{});
    ASSERT_EQ(opened.meet.entrantCount(), options.entrants);
    // Reopening and saving again must give the very same bytes, and each event score must survive
    // the round trip unchanged.
    EXPECT_EQ(writeMeet(opened.ctx, opened.meet), written);

    for (int i = 0; i < options.entrants; ++i) {
      for (int e = 0; e < options.events; ++e) {
        ASSERT_EQ(opened.meet.entrant(i).eventScore[e], made.meet.entrant(i).eventScore[e])
            << "entrant " << i << ", event " << e;
      }
    }
  }
}

TEST(MeetGenerator, TheSameSeedGivesTheSameMeet) {
  const std::string first = generatedBytes(sized(40, 5, 3));
  EXPECT_EQ(generatedBytes(sized(40, 5, 3)), first);
  EXPECT_NE(generatedBytes(sized(40, 5, 4)), first);
}

TEST(MeetGenerator, RefusesCountsOutsideTheMeetLimits) {
  // 0 and 501 entrants, or 0 and 16 events, are each refused, and a refused generation leaves the
  // meet empty.
  for (const GeneratorOptions& options :
       {sized(0, 3, 1), sized(501, 3, 1), sized(20, 0, 1), sized(20, 16, 1)}) {
    TestWorld world;
    EXPECT_FALSE(generatorOptionsValid(options));
    EXPECT_FALSE(GenerateMeet(world.ctx, world.meet, options));
    EXPECT_EQ(world.meet.entrantCount(), 0);
    EXPECT_EQ(world.meet.eventCount, 0);
  }
  // Both limits are inclusive, and seed 0 is accepted.
  EXPECT_TRUE(generatorOptionsValid(sized(500, 15, 0)));
}

TEST(MeetGenerator, TitleAndLocationAreKept) {
  TestWorld world;
  GeneratorOptions options = sized(5, 2, 1);
  options.title = velmora::testing::cp("Coupe des Laurentides — Mont-Gabriel");
  options.location = velmora::testing::cp("Saint-Adolphe-d'Howard, Québec");
  ASSERT_TRUE(GenerateMeet(world.ctx, world.meet, options));
  EXPECT_EQ(world.meet.title, options.title);
  EXPECT_EQ(world.meet.location, options.location);
}

// The full-size meet holds what real ones hold.
class FullMeet : public ::testing::Test {
 protected:
  // Generated once for every FullMeet test, which only read it. TearDownTestSuite deletes it.
  static void SetUpTestSuite() {
    world_ = new TestWorld;
    ASSERT_TRUE(GenerateMeet(world_->ctx, world_->meet, sized(500, 15, 42)));
  }
  static void TearDownTestSuite() {
    delete world_;
    world_ = nullptr;
  }
  static Meet& meet() { return world_->meet; }
  static ProgramContext& ctx() { return world_->ctx; }
  static bool prompterQuiet() { return world_->prompter.prompts().empty(); }
  static TestWorld* world_;
};
TestWorld* FullMeet::world_ = nullptr;

TEST_F(FullMeet, EntrantsAreDistinctPeopleWithAccentsClassesAndBibs) {
  std::set<std::string> names;
  std::set<int> bibs;
  std::set<std::string> classes;
  std::set<std::string> nations;
  int accented = 0;
  for (const auto& entrant : meet().entrants) {
    names.insert(entrant->name);
    bibs.insert(entrant->bib);
    classes.insert(entrant->group2);
    nations.insert(entrant->nation);
    EXPECT_GE(entrant->bib, 1);
    EXPECT_TRUE(entrant->sex == 'M' || entrant->sex == 'F');
    EXPECT_GT(entrant->birthYear, 1900);
    EXPECT_FALSE(entrant->location.empty());
    bool accent = false;
    // A name counts as accented when any of its bytes is 0x80 or above.
    for (char c : entrant->name) accent |= static_cast<unsigned char>(c) >= 0x80;
    accented += accent ? 1 : 0;
    int events = 0;
    for (int e = 0; e < meet().eventCount; ++e) events += entrant->entered[e] ? 1 : 0;
    // Every entrant is entered in at least two events.
    EXPECT_GE(events, 2) << entrant->name;
  }
  EXPECT_EQ(names.size(), 500u);
  EXPECT_EQ(bibs.size(), 500u);
  EXPECT_GE(classes.size(), 8u);
  EXPECT_GE(nations.size(), 4u);
  EXPECT_GT(accented, 100);
}

TEST_F(FullMeet, EveryRuleSetButDualsIsScoredWithinItsScale) {
  std::set<RuleSet> ruleSets;
  std::set<bool> halfpipeScales;
  for (int e = 0; e < meet().eventCount; ++e) {
    const Event& event = meet().events[e];
    ruleSets.insert(event.ruleSet);
    // Collects the splitJudges values of halfpipe events; two distinct values mean both scales
    // appear.
    if (event.ruleSet == RuleSet::Halfpipe) halfpipeScales.insert(event.splitJudges);
    EXPECT_TRUE(event.scored) << event.code;

    int ranked = 0;
    for (const auto& entrant : meet().entrants) {
      if (!entrant->entered[e]) continue;
      ranked += entrant->eventScore[e] > 0 ? 1 : 0;
      for (int r = 0; r <= entrant->lastRun[e]; ++r) {
        const RunScore* run = findRunScore(*entrant, e, r);
        ASSERT_NE(run, nullptr);
        // Only Ok runs have their run order and judge marks checked.
        if (run->status != RunStatus::Ok) continue;
        EXPECT_GT(run->runOrder, 0);
        for (int j = 0; j < event.judgeCount; ++j) {
          EXPECT_GT(run->judge[j], 0) << event.code << " judge " << j;
          if (event.ruleSet == RuleSet::Features) {
            // Features marks are bounded per feature by 100; every other rule set is bounded by
            // judgeMaximum for that judge.
            for (int f = 0; f < event.featureCount; ++f) EXPECT_LE(run->features[j][f], 100);
          } else {
            EXPECT_LE(run->judge[j], judgeMaximum(event, j)) << event.code << " judge " << j;
          }
        }
      }
    }
    EXPECT_GT(ranked, 10) << event.code;
  }
  EXPECT_EQ(ruleSets, (std::set<RuleSet>{RuleSet::Aerials, RuleSet::AcroSki, RuleSet::Moguls,
                                         RuleSet::BigAir, RuleSet::Halfpipe, RuleSet::Features}));
  EXPECT_EQ(halfpipeScales.size(), 2u);
}

TEST_F(FullMeet, JumpsAreRealWithTheirDegreesOfDifficulty) {
  DDOptions silent;
  silent.silent = true;
  int aerialRuns = 0;
  int mogulRuns = 0;
  for (int e = 0; e < meet().eventCount; ++e) {
    const Event& event = meet().events[e];
    const JumpModes modes = jumpModesFor(meet(), event);
    for (const auto& entrant : meet().entrants) {
      for (int r = 0; r <= entrant->lastRun[e]; ++r) {
        const RunScore* run = findRunScore(*entrant, e, r);
        // Missing runs and DNS or DNF runs are skipped; disqualified runs are still checked.
        if (!run || run->status == RunStatus::Dns || run->status == RunStatus::Dnf) continue;
        if (event.ruleSet == RuleSet::Aerials) {
          ++aerialRuns;
          const DDResult dd = ComputeDD(ctx(), run->jumpCode, modes, entrant->sex, silent);
          EXPECT_FALSE(dd.failed()) << run->jumpCode;
          EXPECT_GE(dd.dd, 1500) << run->jumpCode;
          EXPECT_GT(run->extraPoints, 1.4) << "the run was scored with its DD";
        } else if (event.ruleSet == RuleSet::Moguls) {
          ++mogulRuns;
          const auto dds = MogulJumpDDs(ctx(), meet(), e, entrant->sex, run->jumpCode);
          EXPECT_GT(dds[0], 0) << run->jumpCode;
          EXPECT_GT(dds[1], 0) << run->jumpCode;
          // The two mogul jump DDs are stored in airStats1[0] and airStats2[2].
          EXPECT_EQ(run->airStats1[0], dds[0]);
          EXPECT_EQ(run->airStats2[2], dds[1]);
          // Times fall between the fastest time points and a slow run.
          const double pace = entrant->sex == 'M' ? event.paceTimeMale : event.paceTimeFemale;
          EXPECT_GE(pace, 10);
          // Run times must lie between 0.84 and 1.4 times the pace time for the skier's sex.
          EXPECT_GE(run->runValue, 0.84 * pace);
          EXPECT_LE(run->runValue, 1.4 * pace);
        }
      }
    }
  }
  EXPECT_GT(aerialRuns, 100);
  EXPECT_GT(mogulRuns, 100);
  EXPECT_TRUE(prompterQuiet());
}

// Typed marks are ones the score screen accepts for the panel.
TEST_F(FullMeet, TypedMarksPassTheScoreScreenRules) {
  TestWorld scorer;
  int typed = 0;
  int grouped = 0;
  for (int e = 0; e < meet().eventCount; ++e) {
    Event event = meet().events[e];
    if (event.ruleSet == RuleSet::Moguls) {
      // Every Moguls event has typed scores with deductions and a non-empty homologation[1].
      EXPECT_TRUE(event.hasTypedScores && event.hasDeductions) << event.code;
      EXPECT_NE(event.homologation[1], "");
    }
    for (const auto& entrant : meet().entrants) {
      for (int r = 0; r <= entrant->lastRun[e]; ++r) {
        const RunScore* run = findRunScore(*entrant, e, r);
        for (int j = 0; j < event.judgeCount; ++j) {
          if (run->typedText[j].empty()) continue;
          ++typed;
          // Counts typed texts containing the grouped-deduction form "+(-".
          grouped += run->typedText[j].find("+(-") != std::string::npos ? 1 : 0;
          const JudgeEntry entry = EvaluateJudgeEntry(scorer.ctx, run->typedText[j], event);
          EXPECT_FALSE(entry.offending) << run->typedText[j];
          // Evaluating the typed text again must reproduce its normalized text, reduced form and
          // value, so the stored marks agree with the screen's rules.
          EXPECT_EQ(entry.normalized, run->typedText[j]);
          EXPECT_EQ(entry.reduced, run->typedTextNormal[j]);
          EXPECT_EQ(entry.value, run->judge[j]);
          EXPECT_TRUE(CheckEntryComponents(scorer.ctx, event, j, entry))
              << event.code << ": " << run->typedText[j];
        }
      }
    }
  }
  EXPECT_GT(typed, 2000);
  EXPECT_GT(grouped, 500);
  // Only the once-per-run hint about the implied decimal point.
  EXPECT_LE(scorer.prompter.prompts().size(), 1u);
}

TEST_F(FullMeet, FinalsTakeTheBestOfTheirQualifiersAndSomeRunsEndEarly) {
  std::set<RunStatus> statuses;
  int finals = 0;
  for (int e = 0; e < meet().eventCount; ++e) {
    // A negative qualifierEvent means the event is not a final, and only its run statuses are
    // collected.
    const int q = meet().events[e].qualifierEvent;
    int women = 0;
    int men = 0;
    double weakestFinalist[2] = {1e9, 1e9};
    double bestOther[2] = {-1e9, -1e9};
    for (const auto& entrant : meet().entrants) {
      for (int r = 0; r <= entrant->lastRun[e]; ++r)
        statuses.insert(findRunScore(*entrant, e, r)->status);
      // Finalists are compared with the other entrants of the qualifier. The weakest finalist's
      // qualifier score must be at least the best non-finalist's, for each sex.
      if (q < 0 || !entrant->entered[q]) continue;
      const int sex = entrant->sex == 'F' ? 0 : 1;
      if (entrant->entered[e]) {
        (sex == 0 ? women : men) += 1;
        weakestFinalist[sex] = std::min(weakestFinalist[sex], entrant->eventScore[q]);
      } else {
        bestOther[sex] = std::max(bestOther[sex], entrant->eventScore[q]);
      }
    }
    if (q < 0) continue;
    ++finals;
    // Each final takes eight women and eight men, and the meet has three finals.
    EXPECT_EQ(women, 8) << meet().events[e].code;
    EXPECT_EQ(men, 8) << meet().events[e].code;
    EXPECT_GE(weakestFinalist[0], bestOther[0]);
    EXPECT_GE(weakestFinalist[1], bestOther[1]);
  }
  EXPECT_EQ(finals, 3);
  // Across all runs every status appears: Ok, Dns, Dnf and Dsq.
  EXPECT_EQ(statuses,
            (std::set<RunStatus>{RunStatus::Ok, RunStatus::Dns, RunStatus::Dnf, RunStatus::Dsq}));
}

}  // namespace
}  // namespace velmora
