#pragma once
// Made-up national people files: the four lists of a home folder as the
// associations publish them, sorted by name, with officials, clubs longer
// than the registry keeps, FIS codes with remarks, ranking points, last
// year's lists that repeat most members, and Canadian lists in their own
// bytes for é, ô and É. They feed the benchmarks, the fuzz seeds and trying
// the registry out.

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

struct PeopleGeneratorOptions {
  // Members of this year's United States list, 1..kMaxGeneratedPeople; the
  // Canadian list has a fifth as many (at least one).
  int people = 50000;
  std::uint64_t seed = 1;  // the same seed gives the same files everywhere
  // The season the lists belong to: birth dates follow it.
  int season = 2020;
};

inline constexpr int kMaxGeneratedPeople = 500000;

bool peopleOptionsValid(const PeopleGeneratorOptions& options);

// The bytes of people.txt, people_LastYear.txt, people_CAN.txt and
// people_LastYear_CAN.txt, in that order. This year's lists have the current
// layout, last year's the older one. Empty texts when the options are invalid.
std::array<std::string, 4> GeneratePeopleFiles(const PeopleGeneratorOptions& options);

}  // namespace velmora
