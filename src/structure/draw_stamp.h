#pragma once
// An event's draw stamp: the seed and time of its last draw, and the text the
// run-order screen shows for it ("Last Rand#").

#include <string>

#include "model/meet_records.h"

namespace velmora {

// The seed alone when no stamp was made (no time recorded); otherwise the
// seed, a line break, then "@h:mm" on a 12-hour clock followed by 'a' or 'p'
// and "(yy-m-d)" in local time, e.g. "412\n@ 2:05p(21-1-15)". Hours 13..23
// show as 1..11, 0 and 12 as they are; 'a' marks hours below 13.
std::string drawStampText(const CRandStamp& stamp);

}  // namespace velmora
