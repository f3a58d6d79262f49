#pragma once
// What the dual moguls commands share.

#include <string>

#include "model/meet_records.h"

namespace velmora::cli {

// The index of the dual event with the code; -1, said on standard error, when
// there is none or it is not a dual event.
int findDualEvent(const Meet& meet, const std::string& code);

// Heat points with two decimals, 0.00 included; a status as its letters
// (dns, dnf, dsq, noS).
std::string heatPointsText(double points);

}  // namespace velmora::cli
