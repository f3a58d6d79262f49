// What a meet keeps when it is saved and opened again, possibly years later.
#include <gtest/gtest.h>

#include <string>

#include "document/meet_file.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

// A divisional meet whose one moguls event was held on 6 February 2021: the
// 2020 season. The man born in 2008 is 12 then, class "13".
const char* const kMeet2021 =
    "[param]\r\nVersion=202102\r\nProgram=Velmora\r\nMeetCode=DIV\r\nEventName=M~\r\n"
    "[EventM]\r\nUserEvent=M\r\nDateList=2~6~2021~\r\n"
    "[entrant]\r\nName=SMITH,John Sutton M_/2008 ? 12 M\r\n";

TEST(MeetReopen, AgeClassesComeFromTheMeetsSeasonNotFromToday) {
  for (const auto& [name, year, month] :
       {std::tuple{"the meet's own season", 2021, 1}, std::tuple{"five years later", 2026, 12}}) {
    SCOPED_TRACE(name);
    TestWorld world;
    world.clock.set(makeLocalTime(year, month, 3));
    readMeet(world.ctx, kMeet2021, world.meet);
    ASSERT_EQ(world.meet.entrantCount(), 1);
    EXPECT_EQ(world.meet.entrant(0).group, "MD");
    EXPECT_EQ(world.meet.entrant(0).group2, "M13");
    // The next save keeps the class.
    EXPECT_NE(writeMeet(world.ctx, world.meet).find(" MD/2008 "), std::string::npos);
  }
}

TEST(MeetReopen, ATypedPaceKeepsItsValueWhateverItIs) {
  for (double typed : {5.0, 21.5}) {
    SCOPED_TRACE(typed);
    TestWorld world;
    addEvent(world.meet, RuleSet::Moguls);
    Event& ev = world.meet.events[0];
    ev.homologation[1] = "235";  // a course length would give other paces
    ev.paceTimeFemale = typed;
    ev.paceTimeFemaleAuto = false;
    ev.paceTimeMale = typed;
    ev.paceTimeMaleAuto = false;

    TestWorld back;
    readMeet(back.ctx, writeMeet(world.ctx, world.meet), back.meet);
    const Event& again = back.meet.events[0];
    EXPECT_EQ(again.paceTimeFemale, typed);
    EXPECT_EQ(again.paceTimeMale, typed);
    EXPECT_FALSE(again.paceTimeFemaleAuto);
    EXPECT_FALSE(again.paceTimeMaleAuto);
  }
}

}  // namespace
}  // namespace velmora
