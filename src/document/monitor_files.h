#pragma once
// The monitor files: after every change the current event's skiers are
// written to "VmNames.txt" in the program's folder for an outside display
// program, then "VmFlags.txt" tells it that the names are complete. The
// display program deletes the flag file once it has read the names; while the
// flag file is there the names file is left alone.

#include <string>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

inline constexpr const char* kMonitorNamesFile = "VmNames.txt";
inline constexpr const char* kMonitorFlagFile = "VmFlags.txt";

// What writeMonitorFiles did. Its failures are never shown; only tests look.
enum class MonitorUpdate {
  NotWanted,    // monitoring off, no entrant, or no current event and run
  FlagPending,  // the display program has not taken the last names yet
  NamesFailed,  // the names file could not be written; no flag file
  Written,      // both files written
};

// The names file's text (CR LF) for the current event and run: seven lines
// for every skier with a bib who is registered or has a result there and is
// not marked as a no-show. `count` receives the number of skiers written.
std::string monitorNamesText(const Meet& meet, int& count);

MonitorUpdate writeMonitorFiles(const ProgramContext& ctx, const Meet& meet,
                                bool externalMonitoring);

}  // namespace velmora
