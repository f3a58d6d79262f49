#pragma once
// Age classes: the band an entrant skis in, from sex and birth year, by the
// table that the meet's rules use.

#include <span>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class Clock;
class ProgramContext;

// The year a season started: a season runs from July to June, so January 2021
// belongs to the 2020 season. Ages count from it.
int seasonYear(const Clock& clock);
int seasonOfDate(int year, int month);

// The season of the meet's latest dated event; 0 when no event has a date.
int meetSeason(const Meet& meet);

// The season ages count from: the meet's own, so that reopening an old meet
// years later classifies everyone as before; only a meet without any dated
// event takes today's season.
int seasonYear(const ProgramContext& ctx, const Meet& meet);

struct AgeClassTable {
  // Ascending age thresholds, the last one 10000.
  std::span<const int> thresholds;
  // One two-character label per class, one more than there are thresholds.
  std::span<const std::string_view> labels;
};

const AgeClassTable& ageClassTable(ClassTable table);

// The labels of the table the meet classified by last, for reports.
std::span<const std::string_view> currentClassLabels(const Meet& meet);

// The table the meet's code uses.
ClassTable classTableFor(const Meet& meet);

// Index of the class an age falls in: how many leading thresholds it reaches.
int classIndex(const AgeClassTable& table, int age);

// The age that decides the class in the given season (skateboard meets count
// a birthday after June as not yet reached).
int classAge(const Meet& meet, const Entrant& entrant, int season);

// True when the meet's code has age classes.
bool meetHasAgeClasses(const Meet& meet);

// Sets group and group2 from sex and birth year; false when no age class applies.
bool classifyAge(const ProgramContext& ctx, Meet& meet, Entrant& entrant);

}  // namespace velmora
