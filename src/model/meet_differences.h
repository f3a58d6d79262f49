#pragma once
// Where two meets differ, for round-trip checks: a failing check names the
// event, entrant or score record instead of saying only "not equal".

#include <string>

#include "model/meet_records.h"

namespace velmora {

// Empty when the meets are equal field by field; otherwise the first
// difference found with the field that differs, such as "event 2: judges",
// "entrant 5 (DOE,Jo) event 1 run 0: judge values" or "meet: next bib".
std::string firstDifference(const Meet& a, const Meet& b);

}  // namespace velmora
