#pragma once
// Whether two jump codes name the same jump, so the score screens can warn
// when a skier repeats a jump where the rules ask for different ones.
//
// Each code is reduced to a signature: its maneuver letters in order, each
// stretch of somersaults, twists and rotation digits replaced by its sums,
// then "~" and one character each for p positions, grabs, uprights, rotation
// half turns, half twists, somersaults and off-axis. Equal signatures are
// the same jump.
//
// How much is folded together depends on the meet's rule family:
// - Rocky development: no comparison; nothing is ever the same.
// - FIS rules and Canada rules compare strictly: the uprights K
//   and Z count as S, M and Y as X, grabs are ignored and so is a switch
//   take-off or landing ("-", "w"), so a 360 with a grab repeats a 360.
// - every other meet: letters as written, grabs and switches counted.
// Positions (P, p, and T as the position of an invert) count everywhere: a
// back tuck and a back layout are different jumps. The check only warns; the
// scorer can always force the entry.

#include <string>
#include <string_view>

#include "model/meet_codes.h"

namespace velmora {

struct SameJumpRules {
  bool compare = true;        // false: never the same
  bool foldUprights = false;  // K Z as S, M Y as X
  bool countGrabs = true;
  bool countSwitches = true;  // the twist letters - and w
};

SameJumpRules sameJumpRules(MeetType meetType);

std::string JumpSignature(std::string_view code, const SameJumpRules& rules);

// Empty codes and the "-dns" and "-rns" markers are never the same as
// anything; codes giving a DD by hand ("#", "@2750") only as identical text.
bool SameJump(std::string_view a, std::string_view b, MeetType meetType);

}  // namespace velmora
