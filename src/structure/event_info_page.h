#pragma once
// The Info page of an event's options: the values it proposes, what it shows
// for the event, the questions asked while it is edited and the checks made
// when OK is pressed.

#include <cstddef>
#include <string>
#include <vector>

#include "core/messages.h"
#include "model/meet_records.h"
#include "structure/page_outcome.h"

namespace velmora {

class ProgramContext;

// The dual runoff choices: 0, 1, 2 stand for runoffs to no place, the 4th and
// the 8th.
inline constexpr int kRunoffChoices = 3;
// A title is edited to at most this many characters.
inline constexpr std::size_t kEventTitleLength = 20;
int runoffFromChoice(int choice);
int runoffChoiceOf(int runoff);

struct EventInfoValues {
  std::string title;  // empty keeps the title
  int judgeCount = 5;
  bool splitJudges = false;
  ElimMode elimMode = ElimMode::GreatestRunWins;
  int featureCount = 1;
  int runoffChoiceFemale = 2;
  int runoffChoiceMale = 2;
  int qualifierEvent = -1;
};

// One run-winner choice and its label.
struct ElimChoice {
  ElimMode mode;
  Message label;
};

// What the page shows for an event.
struct EventInfoLayout {
  bool showPaceNote = false;      // moguls
  bool showFeatureCount = false;  // Features
  bool showRunWinner = false;     // all but Duals
  std::vector<ElimChoice> runWinners;
  bool showSplitJudges = false;    // Aerials and Halfpipe rule sets
  bool splitJudgesLocked = false;  // the box cannot be ticked while it is off
  bool showRunoffs = false;        // Duals
  std::vector<int> judgeCounts;    // the numbers of judges offered
};

EventInfoLayout eventInfoLayout(const Meet& meet, int e);

// The label of a split panel of this many judges ("(2+1)" for 3).
Message splitPanelLabel(int judges);
Message runoffLabel(int choice);

// The values the page opens with. An Aussie moguls event with another number
// of judges than 3 is told and proposed 3.
EventInfoValues OpenEventInfo(ProgramContext& ctx, const Meet& meet, int e);

// The user picks a qualifier (-1 none) for event e. The event itself is told
// and cleared; halfpipe rounds that would both be semi-final/final are
// offered a fix (the qualifier's own run winner is fixed at once).
void ChooseQualifier(ProgramContext& ctx, Meet& meet, int e, EventInfoValues& values,
                     int qualifier);

// The user picks a number of judges. For dual moguls an unusual number is
// questioned and a No, or scores in the event, keeps the previous number;
// Aussie moguls keep 3.
void ChooseJudgeCount(ProgramContext& ctx, const Meet& meet, int e, EventInfoValues& values,
                      int judges);

// The checks of OK, in order; stores the values when they pass. A refused
// check may put a value of the page back (a run winner the meet forbids).
PageOutcome ApplyEventInfo(ProgramContext& ctx, Meet& meet, int e, EventInfoValues& values);

}  // namespace velmora
