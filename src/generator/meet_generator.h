#pragma once
// Made-up meets that look like real ones: accented names, clubs and nations,
// age classes, bibs, registrations in several events, run orders, and every
// run scored the way a scorer would have typed it. They feed the benchmarks,
// the bundled sample meet and tests that need a full-size meet.

#include <cstdint>
#include <string>

#include "model/meet_codes.h"
#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

struct GeneratorOptions {
  int entrants = 20;       // 1..500
  int events = 3;          // 1..15
  std::uint64_t seed = 1;  // the same seed gives the same meet everywhere
  int meetCode = kCodeCAN;
  // The season the meet belongs to (a season starts in July): birth years and
  // event dates follow it, so the meet does not change with the day it is made.
  int season = 2020;
  // Windows-1252; empty ones are made up from the seed.
  std::string title;
  std::string location;
};

inline constexpr int kMaxGeneratedEvents = kMaxEvents;

// True when the counts are within the meet's limits.
bool generatorOptionsValid(const GeneratorOptions& options);

// Fills a freshly reset meet. The rule sets cycle through Moguls, Aerials,
// Halfpipe (100 points), BigAir, Features, AcroSki, Halfpipe (10 points,
// split judges), seven-judge Moguls, table-top Aerials, best-two-jumps
// Aerials, finals of the first three events, and more Big Air and Moguls.
// Every run is scored and every event recomputed. Nothing is shown through
// the context. False, with the meet untouched, when the options are invalid.
bool GenerateMeet(ProgramContext& ctx, Meet& meet, const GeneratorOptions& options);

}  // namespace velmora
