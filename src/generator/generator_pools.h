#pragma once
// The people and places a made-up meet draws from, as UTF-8 text: Québec
// surnames and given names with their accents, clubs and resorts with their
// nations, judges and officials.

#include <span>
#include <string_view>

namespace velmora::generator {

struct Place {
  std::string_view name;    // at most 15 characters, as the entrant screen keeps
  std::string_view nation;  // three-letter nation code
};

std::span<const std::string_view> surnames();
std::span<const std::string_view> womenGivenNames();
std::span<const std::string_view> menGivenNames();
// Home clubs and towns; most skiers come from here.
std::span<const Place> homePlaces();
// Resorts of visiting skiers from other nations.
std::span<const Place> visitorPlaces();
// Clubs of United States skiers, for the made-up national lists.
std::span<const std::string_view> usClubs();
// Officials as typed on the judges' page: "SURNAME, Given [NAT]".
std::span<const std::string_view> officials();
// Resorts that host a meet, with their region, for a meet without a location.
std::span<const std::string_view> hostResorts();
// Titles for a meet without one; the season's year follows.
std::span<const std::string_view> meetTitles();
// One-word reasons written beside a disqualification.
std::span<const std::string_view> disqualificationReasons();

}  // namespace velmora::generator
