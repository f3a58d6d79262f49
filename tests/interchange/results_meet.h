#pragma once
// The meet behind the golden results documents (golden/*.xml): moguls with
// every way of not finishing, and an aerials qualifier and final whose
// women's identifiers are shared and whose men's are not. Its scores are
// chosen so the results can be worked out by hand (see the comments in
// results_meet.cpp).

#include "support/test_world.h"

namespace velmora::testing {

inline constexpr int kMoguls = 0;
inline constexpr int kAerialsQualifier = 1;
inline constexpr int kAerialsFinal = 2;

// Fills the world's meet and computes it as loading a file would.
void buildResultsMeet(TestWorld& world);

// The folder of the golden documents.
std::string goldenPath(const std::string& name);

}  // namespace velmora::testing
