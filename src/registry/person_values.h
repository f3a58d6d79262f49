#pragma once
// What a registry person gives an entrant beyond the plain fields: the birth
// year and month read from the birth date, and the location the meet's level
// asks for.

#include <optional>
#include <string>
#include <string_view>

#include "model/meet_records.h"
#include "registry/people_records.h"

namespace velmora {

// The birth date's leading number ("2008-03" gives 2008).
int birthYearOf(std::string_view birthDate);
// The number after the first '-' ("2008-03" gives 3); none without a '-'. A
// number that is no month (above 12) gives 0, not given.
std::optional<int> birthMonthOf(std::string_view birthDate);

// By the meet's level: the club as a place name (level 0), the division's
// name (level 1), the nation (level 2); empty for any other level.
std::string locationByMeetLevel(const Meet& meet, const CUssaPerson& person);

}  // namespace velmora
