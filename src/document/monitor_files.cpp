/*
 * Builds the display text for the meet's selected event and run, then writes it and a flag file
 * into the program's home folder. writeMonitorFiles stops before writing anything when monitoring
 * is off, there are no entrants, or the selected event or run is out of range. It also stops while
 * the previous flag file still exists. It writes the names file whole first, and only after that
 * succeeds does it write the flag file, which holds the skier count.
 */
#include "document/monitor_files.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/safe_file.h"
#include "core/text_format.h"
#include "model/meet.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Two characters naming the skier's team on the display: the group, or at
// FIS meets the location, in capitals.
std::string teamCode(const Meet& meet, const Entrant& entrant) {
  const std::string& source = meet.meetType == MeetType::Fis ? entrant.location : entrant.group;
  // The format pads and cuts the team code to exactly two characters: "abc" gives "AB", "x" gives
  // "X " and an empty source gives two spaces.
  return formatPrintf("%-2.2s", upper1252(source).c_str());
}

bool shown(const Entrant& entrant, int e) {
  // A bib of 0 is never shown, even when the skier has a result (eventScore at 0 or above).
  return entrant.bib != 0 && (entrant.entered[e] || entrant.eventScore[e] >= 0) &&
         !entrant.noShow[e];
}

bool writeWholeFile(const fs::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The close result counts as well, since buffered bytes can still fail to reach the file there.
  return std::fclose(file) == 0 && written;
}

fs::path homeFile(const ProgramContext& ctx, const char* name) {
  return fs::path(ctx.settings.homeDir) / name;
}

}  // namespace

std::string monitorNamesText(const Meet& meet, int& count) {
  const int e = meet.selection.event;
  const int r = meet.selection.run;
  std::string text;
  count = 0;
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const Entrant& entrant = meet.entrant(i);
    if (!shown(entrant, e)) continue;
    const RunScore* run = findRunScore(entrant, e, r);
    // A skier with no record for this run shows a default RunScore's points.
    const double runPoints = run ? run->runPoints : RunScore{}.runPoints;
    // Each skier takes seven lines: a constant 0, bib, name, team code, run points, event score
    // and a blank separator.
    text += formatPrintf("%d\r\n%d\r\n%s\r\n%s\r\n", 0, entrant.bib, entrant.name.c_str(),
                         teamCode(meet, entrant).c_str());
    text += formatPrintf("%.2f\r\n%.2f\r\n\r\n", runPoints, entrant.eventScore[e]);
    ++count;
  }
  return text;
}

MonitorUpdate writeMonitorFiles(const ProgramContext& ctx, const Meet& meet,
                                bool externalMonitoring) {
  const int e = meet.selection.event;
  const int r = meet.selection.run;
  if (!externalMonitoring || meet.entrantCount() == 0 || e < 0 || e >= meet.eventCount || r < 0 ||
      r >= kRunSlots) {
    return MonitorUpdate::NotWanted;
  }
  const fs::path flagPath = homeFile(ctx, kMonitorFlagFile);
  if (pathExists(flagPath.string())) return MonitorUpdate::FlagPending;

  int count = 0;
  const std::string names = monitorNamesText(meet, count);
  if (!writeWholeFile(homeFile(ctx, kMonitorNamesFile), names)) return MonitorUpdate::NamesFailed;
  // Only now may the display program read the names.
  writeWholeFile(flagPath, formatPrintf("count=\r\n%d\r\n", count));
  return MonitorUpdate::Written;
}

}  // namespace velmora
