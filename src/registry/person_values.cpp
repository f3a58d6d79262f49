/*
 * Derives entrant values from a registry person: the birth year and month, parsed with
 * leadingNumber, and the location chosen by the meet's level.
 */
#include "registry/person_values.h"

#include "model/names.h"
#include "registry/people_file.h"

namespace velmora {

int birthYearOf(std::string_view birthDate) { return leadingNumber(birthDate); }

std::optional<int> birthMonthOf(std::string_view birthDate) {
  const std::size_t dash = birthDate.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const int month = leadingNumber(birthDate.substr(dash + 1));
  // "2008-13" and "2008-" both give 0, which differs from a date with no dash at all.
  return month <= 12 ? month : 0;
}

std::string locationByMeetLevel(const Meet& meet, const CUssaPerson& person) {
  switch (meet.meetLevel) {
    case 0: return normalizeLocation(person.club.substr(0, kClubLength));
    case 1: return DivisionName(person.division);
    case 2: return std::string(NationOf(person));
    default: return {};
  }
}

}  // namespace velmora
