#pragma once
// The scale judges mark on: the highest mark per judge slot, the precision a
// plain mark is kept to, and whether a typed mark carries an implied decimal
// point. Chosen per event from its rule set and panel.

#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// The rule set whose scale the event marks on: its own, except that a
// Halfpipe event with split judges (the 10-point added scale) marks on the
// BigAir scale.
RuleSet ScoreScale(const Event& event);

struct ScalePrecision {
  int multiplier = 10;  // 10: tenths, 1: whole points
  int decimals = 1;
};
ScalePrecision scalePrecision(RuleSet scale);

// Slots are 0-based; primary judges come first, secondary judges after them.
bool isPrimarySlot(const Event& event, int slot);

// The highest mark a judge in this slot may give.
double judgeMaximum(const Event& event, int slot);

// 34 is read as 3.4 on the aerials, acro, moguls and 10-point halfpipe scales.
bool impliedDecimalPoint(const Event& event);

// A value cut (not rounded) to the scale's precision.
double cutToScale(double value, const Event& event);
// A value written with the scale's decimals.
std::string formatForScale(double value, const Event& event);

struct JudgeValueCheck {
  double value = 0;        // the value to store
  std::string shown;       // the field's text; empty when the focus goes back
  std::string beside;      // for a formula: its value cut to the scale
  bool focusBack = false;  // the field keeps what was typed and wants correcting
};

// The range checks of one judge's value (slot 0-based): over the slot's
// maximum or below -4.1, and moguls turn marks under 0.1 at USSA, EQS and
// Rocky meets, send the focus back with a warning. A plain number is then cut
// to the scale's precision ("Too many digits, precision lost" when that drops
// digits); a formula keeps its exact value and shows the cut one beside it.
JudgeValueCheck CheckJudgeValue(ProgramContext& ctx, double value, std::string_view formula,
                                int slot, const Event& event, const Meet& meet);

}  // namespace velmora
