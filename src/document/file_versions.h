#pragma once
// The meet-file versions the reader and the writer compare with, each named
// for what changed there. A version is (year - 1900) x 100 + release: 12102 is
// the 2021 release 02.

#include "core/version.h"

namespace velmora {

// The version this program writes; also assumed for a file without a Version
// key.
inline constexpr int kCurrentFileVersion = (kReleaseYear - 1900) * 100 + kReleaseNumber;

// The Version key holds the year and the release ("202102"); a number above
// this offset has it taken off to give the version.
inline constexpr long long kWrittenVersionOffset = 190000;
// The years (version / 100) a readable file may carry.
inline constexpr long long kEarliestFileYear = 90;
inline constexpr long long kLatestFileYear = 2021;

// Files older than this hold notations the reader does not convert; they are
// refused.
inline constexpr int kOldestReadableVersion = 11407;
// From this version on, event codes in Name lines carry a '1' after one-letter
// codes.
inline constexpr int kVersionPaddedEventCodes = 11719;
// Before this version a run-off of 0 meant 4.
inline constexpr int kVersionRunoffZeroKept = 12005;
// From this version on a duals judge's mark of -4 to -1 is a mark; before it,
// "-2" to "-9" as the third token of a score line was a status.
inline constexpr int kVersionDualsNegativeMarks = 12102;

}  // namespace velmora
