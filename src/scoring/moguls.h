#pragma once
// Mogul arithmetic: air judges' jump records, time points against the pace
// time, hand timing and the pace derived from the course length.

#include <array>
#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// A jump's points: DD (thousandths) x mark (tenths), cut to hundredths, at
// most 10.00.
double JumpPoints(int dd, int mark);

// One air judge's value from the record (DD 1, mark 1, DD 2, mark 2): -1 for an
// invalid record, 0 when nothing is marked.
double AirJudgeValue(const std::array<int, 4>& record);

// Writes the air judges' values (the secondary slots of the panel) from the
// run's jump records.
void SetMogulAirJudgeValues(const Event& event, RunScore& run);

// The pace time that applies to a skier of this sex ('M' men, anything else
// the women's time).
double mogulPace(const Event& event, char sex);

// Time points count only with a pace of 10 s or more, or at a Rocky meet;
// otherwise results wait for a pace time.
bool MogulPaceUsable(const Meet& meet, const Event& event, char sex);

// Time points of a run time against a pace: 16.00 at the pace, 20.00 at
// 0.875 x pace or faster, 0 at 1.5 x pace or slower. A time of 0 counts as
// 990 s.
double TimePoints(double time, double pace);

// The time a run counts with when times are compared: a run without a time
// (0 or below) counts as 990 s, slower than any time the clock can give.
double comparedRunTime(double time);

struct MogulPoints {
  double runPoints = -1;
  double timePoints = 0;
};

// Run points of a mogul run from its judges' total and its time.
MogulPoints MogulRunPoints(const Meet& meet, const Event& event, char sex, double runTime,
                           double total);

// The run time from two hand-held times and the meet's correction. An h2
// between 0 and 1 holds only the fraction: it takes the whole seconds of h1.
double ManualTime(double h1, double h2, double factor);

// Sets the automatic pace times of event e from a course length in metres.
// Outside 100..300 m says "Illegal course length. Pace time not reset." and
// returns false.
bool PaceFromCourseLength(ProgramContext& ctx, Meet& meet, int e, std::string_view lengthText);

// A run time as the screens show it: "%5.2f" below a minute, "1:23.45" from a
// minute on, empty for 0.
std::string FormatMogulTime(double seconds);

}  // namespace velmora
