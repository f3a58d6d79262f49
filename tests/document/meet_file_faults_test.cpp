// A meet is never lost or silently changed: partial reads, round trips, text
// that could break the file, UTF-8 files, numbers outside their scale, and
// saving to any destination.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cp1252.h"
#include "document/entrant_edits.h"
#include "document/meet_file.h"
#include "document/meet_file_text.h"
#include "generator/meet_generator.h"
#include "model/meet.h"
#include "model/meet_differences.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;
using velmora::testing::cp;
using velmora::testing::fixturePath;
using velmora::testing::readFileBytes;
using velmora::testing::runCli;
using velmora::testing::TempFolder;
using velmora::testing::TestWorld;
using velmora::testing::writeFileBytes;

constexpr const char* kHead = "[param]\nVersion=202102\n";

// --- a read that stops early -------------------------------------------------------

std::string manyLines(const std::string& line, int count) {
  // Builds count copies of line. The reserve sizes the buffer once, which matters for the
  // line-limit case: "n=1\n" repeated 120501 times makes 482004 bytes.
  std::string out;
  out.reserve(line.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out += line;
  return out;
}

// Entrant lines named SKIER,N0, SKIER,N1 and so on. The names differ so that no line is refused as
// the same skier twice, and count lines can reach the entrant limit.
std::string manyEntrants(int count) {
  std::string out;
  // Each line enters no event, so only the Name lines count against the limit.
  for (int i = 0; i < count; ++i) out += "Name=SKIER,N" + std::to_string(i) + " Stowe M_ ? 0 0\n";
  return out;
}

TEST(MeetFileReadEnd, AReadThatStopsEarlyIsNotComplete) {
  // line is where the read stopped, 0 when it got through. messages lists every prompt text in the
  // order shown.
  struct Case {
    const char* name;
    std::string text;
    ReadStop stop;
    std::size_t line;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"the whole file", std::string(kHead) + "Title=x\n", ReadStop::None, 0, {}},
      {"a trailing blank line", std::string(kHead) + "Title=x\n\n\r\n", ReadStop::None, 0, {}},
      {"a trailing Ctrl-Z and padding",
       std::string(kHead) + "Title=x\n\x1A\x1A",
       ReadStop::None,
       0,
       {}},
      {"text after a blank line",
       std::string(kHead) + "Title=x\n\n\nTitle=late\n",
       ReadStop::UnreadText,
       6,
       {"Line 6 and the lines after it were not read: a blank line or an end-of-file mark "
        "(Ctrl-Z) comes before them."}},
      {"text after a Ctrl-Z",
       std::string(kHead) + "Title=x\n\x1A\nTitle=late\n",
       ReadStop::UnreadText,
       5,
       {"Line 5 and the lines after it were not read: a blank line or an end-of-file mark "
        "(Ctrl-Z) comes before them."}},
      {"a refused version",
       "[param]\nVersion=199001\nTitle=x\n",
       ReadStop::BadVersion,
       2,
       {"Illegal file format (version)"}},
      {"a Cancel",
       std::string(kHead) + "Colour=blue\n",
       ReadStop::Cancelled,
       3,
       {"Illegal Option: Colour"}},
      {"no data after stray text",
       "junk\nmore junk\n",
       ReadStop::NoData,
       2,
       {"Incorrect Velmora data at front of file. \nHit OK to skip to data.",
        "No data found. New File assumed."}},
      {"the 501st entrant",
       std::string(kHead) + "[entrant]\n" + manyEntrants(501),
       ReadStop::EntrantLimit,
       504,
       {"Maximum of 500 entrants reached. Aborting!"}},
      {"more lines than a meet holds",
       std::string(kHead) + "[entrant]\n" + manyLines("n=1\n", 120501),
       ReadStop::TooManyLines,
       120504,
       {"Line 120504: more lines than any meet holds. The rest of the file was not read."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world per case keeps one case's meet and messages out of the next.
    TestWorld world;
    // Only the Cancel case queues an answer. Every other prompt takes the prompter's default,
    // which reads on: the stray-text case reaches its second message that way.
    if (c.stop == ReadStop::Cancelled) world.prompter.queue(Answer::Cancel);
    const ReadResult result = readMeet(world.ctx, c.text, world.meet);
    EXPECT_EQ(result.stop, c.stop);
    // The three ways a result reports its end must agree. stop None, complete() and end Complete
    // are true together or not at all.
    EXPECT_EQ(result.complete(), c.stop == ReadStop::None);
    EXPECT_EQ(result.end == ReadEnd::Complete, c.stop == ReadStop::None);
    EXPECT_EQ(result.line, c.line);
    // Comparing whole lists means an extra or missing message fails as surely as a wrong one.
    EXPECT_EQ(world.prompter.texts(), c.messages);
  }
}

// The text has no LF at all, so a lone CR must end a line just as LF or CRLF does. Otherwise the
// title, the entrant and the silence below could not all hold.
TEST(MeetFileReadEnd, CarriageReturnsAloneEndLines) {
  TestWorld world;
  const ReadResult result = readMeet(
      world.ctx, "[param]\rVersion=202102\rTitle=Coupe\r[entrant]\rName=DOE,Jo Stowe M_ ? 4 0\r",
      world.meet);
  EXPECT_TRUE(result.complete());
  EXPECT_EQ(world.meet.title, "Coupe");
  EXPECT_EQ(world.meet.entrantCount(), 1);
  EXPECT_TRUE(world.prompter.prompts().empty());
}

// A sixteenth event stops the reading, but what was read is a meet whose
// results agree with its scores.
TEST(MeetFileReadEnd, AnEventLimitStopStillCalculatesTheResults) {
  std::string text = std::string(kHead) +
                     "[EventA]\n[entrant]\nName=DOE,Jo Stowe M_ ? 4 A1\n"
                     "A1=4 bLF 800 850 900\n";
  // Sixteen event headers in all: [EventA] plus fifteen named from the loop index. The sixteenth
  // is refused, leaving eventCount at 15.
  for (int i = 0; i < 15; ++i) text += "[EventHz" + std::to_string(i) + "]\n";
  TestWorld world;
  const ReadResult result = readMeet(world.ctx, text, world.meet);
  EXPECT_EQ(result.stop, ReadStop::EventLimit);
  EXPECT_EQ(world.meet.eventCount, 15);
  // A score above 0 shows the results were calculated from the A1 run even though the read stopped
  // afterwards.
  EXPECT_GT(world.meet.entrant(0).eventScore[0], 0);
}

class PartialReadOnTheCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    writeFileBytes(in_,
                   "[param]\r\nVersion=202102\r\nTitle=Coupe\r\n\r\n[entrant]\r\n"
                   "Name=DOE,Jo Stowe M_ ? 4 0\r\n");
  }
  TempFolder folder_{"partial"};
  std::string in_ = folder_.file("cut.vlm");
};

TEST_F(PartialReadOnTheCommandLine, ResaveWritesNothing) {
  const std::string before = readFileBytes(in_);
  // resave to a new path must fail with exit code 1 and must not create that path.
  const auto other = runCli({"resave", in_, folder_.file("out.vlm")});
  EXPECT_EQ(other.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(folder_.file("out.vlm")));
  // resave onto the input itself must also fail and leave its bytes exactly as they were.
  const auto over = runCli({"resave", in_, in_});
  EXPECT_EQ(over.exitCode, 1);
  EXPECT_EQ(readFileBytes(in_), before);
  EXPECT_THAT(over.err, HasSubstr("message: Line 5 and the lines after it were not read"));
  EXPECT_THAT(over.err, HasSubstr("was read only in part (reading stopped at line 5)"));
}

TEST_F(PartialReadOnTheCommandLine, InfoAndStandingsSaySoAndFail) {
  // The read-only commands fail the same way, with exit code 1 and the "read only in part" text,
  // so a partial meet is never reported as whole.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"info", in_},
        std::vector<std::string>{"standings", in_, "--event", "M"}}) {
    SCOPED_TRACE(args[0]);
    const auto run = runCli(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("was read only in part"));
  }
}

// --- read, write, read: the same meet ---------------------------------------------

// The first read and the read of what it wrote, compared field by field; and
// the second write equals the first.
void expectStableRoundTrip(const std::string& bytes) {
  // The first read's messages and result are not checked, so any text the reader accepts may be
  // given, faults included. Only the read of the written text must be complete and silent.
  TestWorld first;
  readMeet(first.ctx, bytes, first.meet);
  const std::string once = writeMeet(first.ctx, first.meet);
  TestWorld second;
  const ReadResult again = readMeet(second.ctx, once, second.meet);
  EXPECT_TRUE(again.complete());
  // firstDifference gives an empty string when the meets agree, so a failure shows the first field
  // that differs.
  EXPECT_EQ(firstDifference(first.meet, second.meet), "");
  // Writing the re-read meet must give the first write's bytes again, so whatever the first read
  // changed is settled after one pass.
  EXPECT_EQ(writeMeet(second.ctx, second.meet), once);
  // The streamed texts()[0] is only evaluated when the expectation fails, that is when a prompt
  // exists, so the index never reaches into an empty list.
  EXPECT_TRUE(second.prompter.prompts().empty()) << second.prompter.texts()[0];
}

TEST(MeetFileRoundTrip, EveryFixtureReadsBackFieldForField) {
  for (const char* name :
       {"full_meet.vlm", "front_junk.vlm", "problems.vlm", "standings.vlm", "fuzz_huge_values.vlm",
        "fuzz_backslash_continuation.vlm", "autoreg.vlm"}) {
    SCOPED_TRACE(name);
    // Each fixture is read from disk as raw bytes, line ends and all.
    expectStableRoundTrip(readFileBytes(fixturePath(name)));
  }
}

// The generator cycles through every rule set it makes (Duals come from the
// full fixture above), at every family of meet codes.
TEST(MeetFileRoundTrip, GeneratedMeetsReadBackFieldForField) {
  // One generated meet per family of meet codes, each with 40 entrants over 15 events.
  for (const int code : {kCodeCAN, kCodeDIV, kCodeEQS, kCodeROC, kCodeWOR, kCodeSKB}) {
    SCOPED_TRACE(code);
    TestWorld world;
    GeneratorOptions options;
    options.entrants = 40;
    options.events = 15;
    // A seed fixed per code gives every run of the test the same meet, while each code still gets
    // a meet of its own.
    options.seed = 20210115 + static_cast<unsigned>(code);
    options.meetCode = code;
    // ASSERT ends the test at the first code that fails to generate, so an empty meet is never
    // round-tripped as if it were generated.
    ASSERT_TRUE(GenerateMeet(world.ctx, world.meet, options));
    expectStableRoundTrip(writeMeet(world.ctx, world.meet));
  }
}

// Inputs the reader accepts whose second read used to differ from the first.
// Rows without events of their own read into a moguls event and a
// three-judge aerials event.
TEST(MeetFileRoundTrip, KnownBreaks) {
  // events is the section text put before [entrant]. Rows that give only two values keep the
  // default moguls event and three-judge aerials event.
  struct Case {
    const char* name;
    std::string entrants;
    std::string events = "[EventM]\n[EventA]\nJudge=3\n";
  };
  // Some rows put a [param] or [EventX] section after [entrant] inside their entrant text. A
  // section read late can then change what earlier lines meant, and the row still has to read back
  // the same.
  const Case cases[] = {
      {"the same skier twice, same name and number",
       "Name=DOE,Jo Stowe M_ 1234567 5 M1\nName=DOE,Jo Stowe M_ 1234567 6 M1\nM1=6 2345 350\n"},
      {"a run every judge scored 0", "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 ? 0 0 0\n"},
      {"a judge of the panel not given after the marks",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 bLF 800 850 -1\n"},
      {"a not-given judge beyond the panel",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 bLF 800 850 900 -1\n"},
      {"bibs by event without BibEvent",
       "Name=FIRST,One Stowe M_ ? 1 M1\nName=SECOND,Two Stowe M_ ? 2 M1\nBibEv/M=7\n"},
      {"two statuses", "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=[NOS] ? [DNS]\n"},
      {"seven judges, none given", "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 ? -1 -1 -1 -1 -1 -1 -1\n",
       "[EventA]\nJudge=7\n"},
      {"seven judges, none given, after a jump",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 bLF -1 -1 -1 -1 -1 -1 -1\n", "[EventA]\nJudge=7\n"},
      {"seven judges, none given, in a run with a run order",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nOrder/A=4\nA1=5 ? -1 -1 -1 -1 -1 -1 -1\n",
       "[EventA]\nJudge=7\n"},
      {"a features part in an aerials run",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 bLF 800 850 900;ba= 50/50/50\n"},
      {"a features part in a one-feature event",
       "Name=DOE,Jo Stowe M_ ? 5 B1\nB1=5 ? 80 60 70;ba= 50/30 60 70\n", "[EventB]\n"},
      {"feature marks of a judge without a value",
       "Name=DOE,Jo Stowe M_ ? 5 B1\nB1=5 ? 150 0 0;ba= 100/50 0 20/20\n",
       "[EventB]\nFeatures=2\n"},
      {"heat counts in an event without heats", "", "[EventM]\nHeatsF=3\nHeatsM=4\n"},
      {"a run order set back to 0", "Name=DOE,Jo Stowe M_ ? 5 A1\nOrder/A=3 1\nOrder/A=3\n"},
      {"only negative run orders", "Name=DOE,Jo Stowe M_ ? 5 A1\nOrder/A=-3\n"},
      {"a course in an event without courses", "Name=DOE,Jo Stowe M_ ? 5 A1\nCourse/A=R L\n"},
      {"jumps read in another order than they are written",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nA2=5 bFF 800 850 900\nA1=5 bLF 800 850 900\n"},
      {"a jump code without a place in the jump table",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 -dns 800 850 900\n"},
      {"a scored run beyond the runs the event allows",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nA5=5 bLF 800 850 900\n"},
      {"costs of slots without an event", "", "Costs=5~7~\n[EventM]\n"},
      {"a pace time in an aerials event", "", "[EventA]\nTimeM=22.5\n"},
      {"an empty event title", "", "[EventA]\nEventTitle=\n"},
      {"course data before the panel of its event", "",
       "[EventM]\nHomo=~235~\n[EventA]\n[EventM]\nJudge=5\n"},
      {"course data before the meet code", "", "[EventM]\nHomo=~235~\n[param]\nMeetCode=CAN\n"},
      {"judge values with parts of their unit",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 bLF 800.7 -1.5 900\n"},
      {"a run time with parts of a hundredth",
       "Name=DOE,Jo Stowe M_ ? 5 M1\nM1=5 2345.7 350 360 370\n"},
      {"a run time below 0", "Name=DOE,Jo Stowe M_ ? 5 M1\nM1=5 -5 350 360 370\n"},
      {"a run line read again without its formulas",
       "Name=DOE,Jo Stowe M_ ? 5 M1\nM1=5 2345 =3.5-.2 360 370\nM1=5 2345 350 360 370\n"},
      {"a typed 0 beyond the panel", "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 bLF 800 850 900 =0\n"},
      {"a typed 0 in a run with a status", "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 bLF [DNF] =0\n"},
      {"an age class read before a later meet code",
       "Name=DOE,Jo Stowe M/2007-11 ? 5 M1\n[param]\nMeetCode=CAN\n"},
      {"a seed taken back by a later line", "Name=DOE,Jo Stowe M_ ? 5 M1\nSeed/M=3\nSeed/M=0\n"},
      {"a seed read before its event runs in phases",
       "Name=DOE,Jo Stowe M_ ? 5 M1\nSeed/M=3\n[EventM]\nElim=2\n"},
      {"an alternate taken back by a later line",
       "Name=DOE,Jo Stowe M_ ? 5 M1\nAlt/A=2\nAlt/A=0\n"},
      {"a disqualification read again as a no-show",
       "Name=DOE,Jo Stowe M_ ? 5 M1\nM1=[DSQ]\nM1=[NOS]\n"},
      {"a no-show read again as a disqualification",
       "Name=DOE,Jo Stowe M_ ? 5 M1\nM1=[NOS]\nM1=[DSQ]\n"},
      {"course data of an event that is not the current one", "",
       "[EventA]\n[EventM]\nHomo=~~\n[EventM]\nHomo=~235~\n[EventM]\nHomo=~~\n"},
      {"a pace time with more decimals than the file keeps", "", "[EventM]\nTimeM=.50000040\n"},
      {"a meet value with more decimals than the file keeps", "", "Manual=.2400005\n[EventM]\n"},
      {"a draw stamp without a seed", "", "[EventD]\nEventRand=/4\n"},
      {"judge names given as a list", "", "[EventM]\nJName=n~van der berg\n"},
      {"a birth month without a year", "Name=DOE,Jo Stowe M/-1 ? 5 M1\nName=ROE,Al Stowe M/2007--2 ? 6 M1\n"},
      {"names that read as the marks of no name", "Name=_? Stowe M_ ? 5 M1\nName=DOE,Jo_?_ Stowe M_ ? 6 M1\n"},
      {"amounts below 0", "Name=DOE,Jo Stowe M_ ? 5 M1 -1\nName=ROE,Al Stowe M_ ? 6 M1 0 -2\n"},
      {"a course length replaced by one that cannot be used", "",
       "[EventM]\nHomo=~235~\nHomo=~~\n"},
      {"a run line read before its event splits its judges",
       "Name=DOE,Jo Stowe M_ ? 5 A1\nA1=5 bLF 800 850 900 950\n[EventA]\nSplitEv=1\n",
       "[EventA]\nJudge=4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // For the empty-title row the text becomes
    // "[param]\nVersion=202102\n[EventA]\nEventTitle=\n[entrant]\n", with no entrant lines at all.
    expectStableRoundTrip(std::string(kHead) + c.events + "[entrant]\n" + c.entrants);
  }
}

TEST(MeetFileRoundTrip, OfTwoStatusesTheFirstCounts) {
  TestWorld world;
  readMeet(
      world.ctx,
      std::string(kHead) + "[EventA]\n[entrant]\nName=DOE,Jo Stowe M_ ? 5 A1\nA1=[NOS] ? [DNS]\n",
      world.meet);
  // Event 0 and run 0: the A1 run of the only entrant.
  const RunScore* run = findRunScore(world.meet.entrant(0), 0, 0);
  ASSERT_NE(run, nullptr);
  // Of "[NOS] ? [DNS]", the first status token sets the status and the later [DNS] does not
  // replace it. The "?" in between leaves the jump code empty.
  EXPECT_EQ(run->status, RunStatus::NoShow);
  EXPECT_EQ(run->jumpCode, "");
}

TEST(MeetFileRoundTrip, TheSameSkierTwiceIsNotLoaded) {
  TestWorld world;
  readMeet(world.ctx,
           std::string(kHead) +
               "[EventM]\n[entrant]\nName=DOE,Jo Stowe M_ 1234567 5 M1\n"
               "Name=DOE,Jo Stowe M_ 1234567 6 M1\nM1=6 2345 350\n",
           world.meet);
  // The second Name line repeats both the name and the number 1234567, so it is refused.
  ASSERT_EQ(world.meet.entrantCount(), 1);
  EXPECT_EQ(world.meet.entrant(0).nationalId, "1234567");
  // The M1 line after the refused entrant belongs to that entrant. It is dropped with it and never
  // reaches the one that was loaded.
  EXPECT_EQ(findRunScore(world.meet.entrant(0), 0, 0), nullptr);
  EXPECT_THAT(world.prompter.texts().at(0), HasSubstr(". Not loaded.."));
}

// --- text that could break the file -------------------------------------------------

TEST(MeetFileText, LineBreaksAndCtrlZNeverReachTheFile) {
  TestWorld world;
  // The title carries a CR LF followed by what looks like another key.
  world.meet.title = "Coupe\r\nLocation=Injected";
  world.meet.location = "Stowe\x1A";
  addEvent(world.meet, RuleSet::Moguls);
  world.meet.events[0].judgeNames[0] = "DOE,\nJo";
  world.addEntrant("FIRST,One").dsqReason[0] = "late\r";
  world.addEntrant("SECOND,Two");
  const std::string file = writeMeet(world.ctx, world.meet);
  // Had the line break reached the file, Location=Injected would stand as a line and a key of its
  // own.
  EXPECT_THAT(file, ::testing::Not(HasSubstr("\nLocation=Injected")));
  EXPECT_THAT(file, ::testing::Not(HasSubstr("\x1A")));

  TestWorld back;
  const ReadResult result = readMeet(back.ctx, file, back.meet);
  EXPECT_TRUE(result.complete());
  // Only the line-break characters are removed; the text around them stays, so the title reads
  // back as one string.
  EXPECT_EQ(back.meet.title, "CoupeLocation=Injected");
  EXPECT_EQ(back.meet.location, "Stowe");
  EXPECT_EQ(back.meet.events[0].judgeNames[0], "DOE,Jo");
  ASSERT_EQ(back.meet.entrantCount(), 2);
  // The second entrant reading back shows that the CR in the first one's reason did not cut its
  // line.
  EXPECT_EQ(back.meet.entrant(1).name, "SECOND,Two");
}

TEST(MeetFileText, TheEntrantFormStoresNoLineBreaks) {
  TestWorld world;
  Entrant& skier = world.addEntrant("X");
  EntrantForm form;
  form.name = "DOE,\r\nJo";
  form.location = "Stowe\x1A";
  form.nationalId = "12345\n67";
  form.fisCode = "\r";
  form.nation = "CA\nN";
  // Each text field of the form loses its CR, LF and Ctrl-Z characters and keeps the rest.
  // "12345\n67" becomes "1234567", and "\r" alone becomes empty.
  storeEntrantForm(world.ctx, world.meet, form, skier);
  EXPECT_EQ(skier.name, "DOE,Jo");
  EXPECT_EQ(skier.location, "Stowe");
  EXPECT_EQ(skier.nationalId, "1234567");
  EXPECT_EQ(skier.fisCode, "");
  EXPECT_EQ(skier.nation, "CAN");
}

TEST(MeetFileText, ContinuationLinesAtEveryLength) {
  // An independent model: the text "key=value" cut after every 60 characters
  // that are followed by more.
  auto model = [](const std::string& key, const std::string& value) {
    const std::string whole = key + "=" + value;
    std::string out;
    for (std::size_t at = 0; at < whole.size(); at += 60) {
      out += whole.substr(at, 60);
      // A backslash goes only before more text. A piece that ends exactly at 60 characters gets a
      // plain line end.
      out += at + 60 < whole.size() ? "\\\r\n" : "\r\n";
    }
    return out;
  };
  // The lengths straddle the 60-character cuts once "Title=" adds 6. 54 gives exactly 60 on one
  // line and 55 gives 60 plus 1. 114 fills two lines exactly, 115 starts a third, and 174 and 175
  // do the same at three.
  for (const std::size_t length : {1u, 53u, 54u, 55u, 113u, 114u, 115u, 174u, 175u, 1000u}) {
    SCOPED_TRACE(length);
    const std::string value(length, 'v');
    std::string out;
    appendWrittenLine(out, "Title", value);
    EXPECT_EQ(out, model("Title", value));
  }
}

// --- UTF-8 files --------------------------------------------------------------------

TEST(MeetFileUtf8, AUtf8FileIsConvertedWithAMessage) {
  struct Case {
    const char* name;
    std::string bytes;
    bool converted;
    std::string title;
  };
  const std::string body = "[param]\nVersion=202102\nTitle=Coupe Québec\n";  // UTF-8 literal
  // The byte-order mark alone does not decide. On plain ASCII it is dropped, with no conversion
  // and no message. The UTF-8 body is converted whether the mark is there or not, and the
  // Windows-1252 body is left alone.
  const Case cases[] = {
      {"UTF-8", body, true, cp("Coupe Québec")},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + body, true, cp("Coupe Québec")},
      {"Windows-1252", cp(body.c_str()), false, cp("Coupe Québec")},
      {"a byte-order mark on ASCII", "\xEF\xBB\xBF[param]\nVersion=202102\nTitle=Coupe\n", false,
       "Coupe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    const ReadResult result = readMeet(world.ctx, c.bytes, world.meet);
    EXPECT_TRUE(result.complete());
    // convertedFromUtf8 must agree with the message: both present or both absent.
    EXPECT_EQ(result.convertedFromUtf8, c.converted);
    EXPECT_EQ(world.meet.title, c.title);
    // The conversion message is the only prompt expected, and only in the converted cases.
    const std::vector<std::string> expected =
        c.converted ? std::vector<std::string>{"This meet file was saved as UTF-8. Its text was "
                                               "converted to Windows-1252; characters Windows-1252 "
                                               "does not have became '?'."}
                    : std::vector<std::string>{};
    EXPECT_EQ(world.prompter.texts(), expected);
  }
}

// --- numbers from the file ------------------------------------------------------------

TEST(MeetFileNumbers, JudgeValuesOutsideTheScaleAreReadAsMissing) {
  struct Case {
    const char* token;
    const char* shown;
  };
  // Each token takes the middle judge's place on an aerials run whose other values are 800 and
  // 900. The written forms and the plain numbers are both covered.
  const Case cases[] = {
      {"=40/0", "=40/0"}, {"=1e308", "=1e308"}, {"99999", "99999"},
      {"-500", "-500"},   {"=99", "=99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    TestWorld world;
    const std::string text = std::string(kHead) +
                             "[EventA]\nJudge=3\n[entrant]\nName=DOE,Jo Stowe M_ ? 5 A1\n"
                             "A1=5 bLF 800 " +
                             c.token + " 900\n";
    readMeet(world.ctx, text, world.meet);
    EXPECT_EQ(world.prompter.texts(),
              std::vector<std::string>{"Line 7: the judge value " + std::string(c.shown) +
                                       " cannot be used. It is read as a missing value."});
    const RunScore* run = findRunScore(world.meet.entrant(0), 0, 0);
    ASSERT_NE(run, nullptr);
    // A refused value becomes a missing one, value 0 with no typed text, so neither the number nor
    // its written form survives.
    EXPECT_EQ(run->judge[1], 0);
    EXPECT_EQ(run->typedText[1], "");
    // The third judge's 900 reads as 9.0 whatever its neighbour held, so a refused value does not
    // shift the others.
    EXPECT_DOUBLE_EQ(run->judge[2], 9.0);
    // The meet that was read after the message must still round-trip.
    expectStableRoundTrip(text);
  }
}

// --- saving -------------------------------------------------------------------------

TEST(MeetFileSave, ASymbolicLinkIsFollowedAndStaysALink) {
  TempFolder folder("symlink");
  TestWorld world;
  world.meet.title = "Old";
  const std::string target = folder.file("real.vlm");
  // The first save creates the target as a plain file, so the link below has something to point
  // to.
  ASSERT_TRUE(saveMeetFile(world.ctx, world.meet, target));
  const std::string link = folder.file("link.vlm");
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  world.meet.title = "New";
  ASSERT_TRUE(saveMeetFile(world.ctx, world.meet, link));
  // Saving through the link writes the new bytes into the file the link points to, and the link
  // itself is not replaced by a plain file.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_THAT(readFileBytes(target), HasSubstr("Title=New"));
}

// A named pipe stands for a device: a save that wrongly replaced it would
// replace only the test's own pipe (never the system's /dev/null).
TEST(MeetFileSave, ADestinationThatIsNoFileIsRefused) {
  TempFolder folder("device");
  // One destination is a folder named like a meet file and the other is a named pipe. Each save
  // must fail with exactly one message naming its path.
  std::filesystem::create_directory(folder.file("meet.vlm"));
  ASSERT_EQ(::mkfifo(folder.file("pipe.vlm").c_str(), 0600), 0);
  for (const std::string& path : {folder.file("meet.vlm"), folder.file("pipe.vlm")}) {
    SCOPED_TRACE(path);
    TestWorld world;
    EXPECT_FALSE(saveMeetFile(world.ctx, world.meet, path));
    ASSERT_EQ(world.prompter.prompts().size(), 1u);
    EXPECT_THAT(world.prompter.texts()[0], HasSubstr("Cannot write the file " + path));
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("meet.vlm")));
  EXPECT_TRUE(std::filesystem::is_fifo(folder.file("pipe.vlm")));
  // Exactly the folder and the pipe remain, so nothing was created next to them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            2);  // no temporary file left behind
}

// The file-size limit with the system's own handler, which ends the program
// unless the save catches it.
TEST(MeetFileSave, AFileSizeLimitFailsTheSaveAndRemovesTheTemporaryFile) {
  TempFolder folder("fsize");
  TestWorld world;
  // 5000 title characters are more than the 1024-byte limit set below allows.
  world.meet.title = std::string(5000, 'n');
  const std::string path = folder.file("meet.vlm");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // With SIG_DFL, the signal for writing past the limit would end the process, so the test only
  // finishes if the save deals with it.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL);
  rlimit small = saved;
  // Only the soft limit is lowered; the hard limit stays, so the saved values can be restored.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool ok = saveMeetFile(world.ctx, world.meet, path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(ok);
  // No file existed at path before the save, and none may exist after it: neither the target nor a
  // temporary file.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_THAT(world.prompter.texts()[0], HasSubstr("Cannot write the file " + path));
}

// --- smaller points -------------------------------------------------------------------

TEST(MeetFileReader, VersionsAreReadAsAtoiReadsThem) {
  // The spaces after the number are ignored, and 202102 is kept as 12102, which is 190000 less.
  // The other test file shows 201719 kept as 11719 the same way.
  TestWorld world;
  readMeet(world.ctx, "[param]\nVersion=202102  \n", world.meet);
  EXPECT_EQ(world.meet.fileVersion, 12102);
  EXPECT_TRUE(world.prompter.prompts().empty());

  // Without a Version key the file counts as one of the oldest: a run-off of 0
  // meant 4 there.
  TestWorld none;
  readMeet(none.ctx, "[param]\nTitle=x\n[EventM]\nRunoff=0\n", none.meet);
  EXPECT_EQ(none.meet.fileVersion, 0);
  EXPECT_EQ(none.meet.events[0].runoffFemale, 4);
}

TEST(MeetFileReader, LinesOfASkippedEntrantAreIgnoredEvenUnknownOnes) {
  TestWorld world;
  // Group "X_" is refused and the Cancel skips this entrant. Its following lines, known or not,
  // are passed over without a message up to the next Name line, so only NEXT,One is loaded.
  world.prompter.queue(Answer::Cancel);
  readMeet(world.ctx,
           std::string(kHead) +
               "[EventM]\n[entrant]\nName=DOE,Jo Stowe X_ ? 5 M1\nWeather=sunny\n"
               "Colour/M=red\nM1=5 2345 350\nName=NEXT,One Stowe M_ ? 6 M1\n",
           world.meet);
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Illegal group for: DOE,Jo"});
  EXPECT_EQ(world.meet.entrantCount(), 1);
}

TEST(MeetFileReader, AMogulsCourseWithoutAUsableLengthSaysSo) {
  // Three Homo values without a usable length: none, a word, and 99.
  for (const char* homo : {"Homo=Stowe~~", "Homo=Stowe~long~", "Homo=Stowe~99~"}) {
    SCOPED_TRACE(homo);
    TestWorld world;
    readMeet(world.ctx, std::string(kHead) + "[EventM]\n" + homo + "\n", world.meet);
    EXPECT_EQ(world.prompter.texts(),
              std::vector<std::string>{"Illegal course length. Pace time not reset."});
    // Each gives the same message, and the male pace time keeps its value of 5.0.
    EXPECT_DOUBLE_EQ(world.meet.events[0].paceTimeMale, 5.0);
  }
}

}  // namespace
}  // namespace velmora
