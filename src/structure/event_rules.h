#pragma once
// Questions about the meet that several event options ask.

#include "model/meet_codes.h"
#include "model/meet_records.h"

namespace velmora {

// A US divisional meet: DIV, QAL, REV, EQS or ROC. Event options that US
// rules forbid (FIS phases, 10-point panels of other sizes) are refused there.
inline bool isUsDivisionalMeet(const Meet& meet) {
  switch (meet.meetCode) {
    case kCodeDIV:
    case kCodeQAL:
    case kCodeREV:
    case kCodeEQS:
    case kCodeROC: return true;
    default: return false;
  }
}

// True when the event holds any score.
inline bool eventHoldsScores(const Event& event) { return event.scored; }

// Moguls announced as moguls but scored on the halfpipe 100-point panel.
inline bool isAussieMoguls(const Event& event) {
  return event.discipline == Discipline::Moguls && event.ruleSet != RuleSet::Moguls;
}

// A dual event run as a dual, not as a dual aerials knockout.
inline bool isDualMoguls(const Event& event) {
  return event.ruleSet == RuleSet::Duals && event.discipline != Discipline::Knockout;
}

}  // namespace velmora
