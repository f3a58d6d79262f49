// The values of the TD report's markers: "<Meet-...>", "<Off-...>",
// "<Ev-...>" and "<Stat-...>".

#include <array>
#include <tuple>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "reports/report_dates.h"
#include "reports/td_report.h"

namespace velmora {
namespace {

// Slots of Event::judgeNames named by "<Off-...>".
constexpr std::array<std::pair<std::string_view, int>, 4> kOfficialSlots = {
    {{"HJ", 7}, {"CC", 8}, {"TD", 9}, {"CS", 10}}};

// Course data of an event by "<Stat-...>" field: aerials name a feature and
// what of it, the other rules the course itself.
constexpr std::array<std::pair<std::string_view, int>, 6> kAerialStats = {{{"InrunLen", 1},
                                                                           {"InrunPit", 2},
                                                                           {"LandgLen", 3},
                                                                           {"LandgPit", 4},
                                                                           {"TableLen", 5},
                                                                           {"TablePit", 6}}};
// Chosen instead of kAerialStats for every rule set other than kAerials; the values are
// homologation slots.
constexpr std::array<std::pair<std::string_view, int>, 4> kCourseStats = {
    {{"Len", 1}, {"Wid", 2}, {"Pit", 3}, {"Wall", 4}}};

// An empty text, or one of only blanks, counts as unset.
bool isSet(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

// Keeps the text before the first '(', trailing blank included, or all of it when there is none;
// "abc (d)" gives "abc ".
std::string beforeBracket(const std::string& date) { return date.substr(0, date.find('(')); }

template <std::size_t N>
std::optional<int> lookUp(const std::array<std::pair<std::string_view, int>, N>& table,
                          std::string_view key) {
  // A linear search in which the first matching name wins; an unknown key gives nullopt.
  for (const auto& [name, value] : table) {
    if (name == key) return value;
  }
  return std::nullopt;
}

// The earliest date of the meet's events, in long form.
std::string meetStart(const Meet& meet, Language language) {
  std::optional<std::tuple<int, int, int>> first;
  for (int e = 0; e < meet.eventCount; ++e) {
    const Event& event = meet.events[e];
    // Events without a long date are skipped, so they cannot pull the start earlier.
    if (eventLongDate(event, language).empty()) continue;
    // Reordered as (year, month, day) from dates[2], dates[0] and dates[1], so tuple comparison
    // gives calendar order.
    const std::tuple<int, int, int> date{event.dates[2], event.dates[0], event.dates[1]};
    if (!first || date < *first) first = date;
  }
  // A meet with no dated event has an empty start.
  if (!first) return {};
  const auto [year, month, day] = *first;
  return beforeBracket(longDate(year, month, day, language));
}

std::optional<std::string> meetValue(const Meet& meet, std::string_view field, Language language) {
  if (field == "Name") return meet.title;
  if (field == "Location") return meet.location;
  if (field == "Type") return std::string(meetCodeInfo(meet.meetCode).code);
  if (field == "Start") return meetStart(meet, language);
  return std::nullopt;
}

// The official's name from the first event that names one.
std::optional<std::string> officialValue(const Meet& meet, std::string_view field) {
  // An unknown abbreviation is nullopt, an unknown marker; a known one that no event fills gives
  // an empty string.
  const std::optional<int> slot = lookUp(kOfficialSlots, field);
  if (!slot) return std::nullopt;
  for (int e = 0; e < meet.eventCount; ++e) {
    if (isSet(meet.events[e].judgeNames[*slot])) return meet.events[e].judgeNames[*slot];
  }
  return std::string();
}

// "<Ev-" event number (1..9), one separator, then the field and "-M" or "-F".
std::optional<std::string> eventValue(const Meet& meet, std::string_view rest, Language language) {
  // Only single-digit event numbers are read, and rest[1] is skipped without being checked, so
  // "1-Date" and "1_Date" mean the same.
  if (rest.size() < 3 || rest[0] < '1' || rest[0] > '9') return std::nullopt;
  const int e = rest[0] - '1';
  std::string_view field = rest.substr(2);
  bool male = false;
  if (field.ends_with("-M") || field.ends_with("-F")) {
    // Without a -M or -F suffix, male stays false, so ID and Comp give the women's values.
    male = field.back() == 'M';
    field.remove_suffix(2);
  }
  if (field != "Date" && field != "Name" && field != "ID" && field != "Comp") return std::nullopt;
  // A valid field for an event the meet lacks gives an empty value, not an unknown marker.
  if (e >= meet.eventCount) return std::string();
  const Event& event = meet.events[e];
  if (field == "Date") return beforeBracket(eventLongDate(event, language));
  if (field == "Name") return event.title + "[" + event.code + "]";
  if (field == "ID") return male ? event.eventIdMale : event.eventIdFemale;
  // Counts entered entrants of the chosen sex only; entrants with any other sex letter are never
  // counted.
  int competitors = 0;
  for (const auto& entrant : meet.entrants) {
    if (entrant->entered[e] && entrant->sex == (male ? 'M' : 'F')) ++competitors;
  }
  return std::to_string(competitors);
}

// "<Stat-" rule letter, one separator, then the field: the course data of
// every event of that rule that has it, with the event's code.
std::optional<std::string> statValue(const Meet& meet, std::string_view rest) {
  // rest[0] is the rule letter; as in eventValue, rest[1] is skipped without being checked.
  if (rest.size() < 3) return std::nullopt;
  const int rule = ruleSetFromLetter(rest[0]);
  if (rule < 0) return std::nullopt;
  const std::string_view field = rest.substr(2);
  // The table depends on the rule, so "InrunLen" under a non-aerial rule, or "Len" under aerials,
  // is unknown.
  const std::optional<int> index =
      rule == kAerials ? lookUp(kAerialStats, field) : lookUp(kCourseStats, field);
  if (!index) return std::nullopt;
  // Events are listed in meet order as "value (code)" joined by ", "; no matching event gives an
  // empty string.
  std::string list;
  for (int e = 0; e < meet.eventCount; ++e) {
    const Event& event = meet.events[e];
    if (event.ruleSet != rule || !isSet(event.homologation[*index])) continue;
    if (!list.empty()) list += ", ";
    list += event.homologation[*index] + " (" + event.code + ")";
  }
  return list;
}

}  // namespace

std::optional<std::string> tdMarkerValue(const Meet& meet, std::string_view marker,
                                         Language language) {
  std::optional<std::string> value;
  // A marker without any of these prefixes stays nullopt and is shown as unknown.
  if (marker.starts_with("Meet-")) {
    value = meetValue(meet, marker.substr(5), language);
  } else if (marker.starts_with("Off-")) {
    value = officialValue(meet, marker.substr(4));
  } else if (marker.starts_with("Ev-")) {
    value = eventValue(meet, marker.substr(3), language);
  } else if (marker.starts_with("Stat-")) {
    value = statValue(meet, marker.substr(5));
  }
  if (!value) return std::nullopt;
  // Only known values are escaped, since the caller copies an unknown marker's own text instead.
  return rtfEscape(*value);
}

}  // namespace velmora
