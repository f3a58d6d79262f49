/*
 * Entry-screen helpers for dual heats. SetEliminationFlags reads the entrant's stored runs and
 * writes the event's disqualified and no-show flags. The other functions only take their arguments
 * and return a status, a sum or a row of judge fields; isFirstDualRound also asks DualBye in duals
 * whether the skier sat out round 1.
 */
#include "scoring/dual_entry.h"

#include <algorithm>
#include <cmath>

#include "model/meet.h"
#include "scoring/duals.h"

namespace velmora {

bool SetEliminationFlags(const Meet& meet, Entrant& entrant, int e, int r, RunStatus s) {
  const auto slot = static_cast<std::size_t>(e);
  const bool eliminating = s == RunStatus::Dsq || s == RunStatus::NoShow;
  // Nothing to recompute when the new status does not eliminate and neither flag is already set.
  if (!eliminating && !entrant.disqualified[slot] && !entrant.noShow[slot]) return true;
  bool disqualified = s == RunStatus::Dsq;
  bool noShow = s == RunStatus::NoShow;
  bool pointsElsewhere = false;
  // Only runs up to the entrant's last run and within the event's allowed runs are read. Run r is
  // skipped because s replaces its stored status.
  const int runs = std::min(runsAllowed(meet, e), entrant.lastRun[slot] + 1);
  for (int other = 0; other < runs; ++other) {
    const RunScore* run = other == r ? nullptr : findRunScore(entrant, e, other);
    if (!run) continue;
    disqualified = disqualified || run->status == RunStatus::Dsq;
    noShow = noShow || run->status == RunStatus::NoShow;
    pointsElsewhere = pointsElsewhere || std::any_of(run->judge.begin(), run->judge.end(),
                                                     [](double v) { return v > 0; });
  }
  entrant.disqualified[slot] = disqualified;
  entrant.noShow[slot] = noShow;
  return !(s == RunStatus::NoShow && pointsElsewhere);
}

bool isFirstDualRound(const Meet& meet, int e, int r, int entrantIndex) {
  return r == 0 || (r == 1 && DualBye(meet, e, entrantIndex));
}

RunStatus roundStatus(RunStatus chosen, bool firstRound) {
  // Example: DNS chosen in round 1, or in round 2 after a bye, is recorded as No Show.
  if (firstRound && chosen == RunStatus::Dns) return RunStatus::NoShow;
  if (!firstRound && chosen == RunStatus::NoShow) return RunStatus::Dns;
  return chosen;
}

int opponentSumPoints(double opponentPoints) {
  // The cap at 1e9 keeps the int conversion defined; 23.7 gives 23, and -1 gives 0.
  return opponentPoints > 0 ? static_cast<int>(std::min(opponentPoints, 1e9)) : 0;
}

std::array<double, kMaxJudges> fillFromOpponent(int dualRange,
                                                const std::array<double, kMaxJudges>& opponent,
                                                int judgeCount) {
  // Judges at or past judgeCount keep -1. The count is clamped to 0..kMaxJudges so a bad count
  // cannot index out of range. Example: range 10 and opponent 7 give 3; opponent 12 gives 0.
  std::array<double, kMaxJudges> fields{-1, -1, -1, -1, -1, -1, -1};
  for (int j = 0; j < std::clamp(judgeCount, 0, kMaxJudges); ++j) {
    fields[static_cast<std::size_t>(j)] =
        std::max(dualRange - opponent[static_cast<std::size_t>(j)], 0.0);
  }
  return fields;
}

std::array<double, kMaxJudges> dualFill(const std::array<double, kMaxJudges>& opponent,
                                        int judgeCount) {
  std::array<double, kMaxJudges> fields{-1, -1, -1, -1, -1, -1, -1};
  for (int j = 0; j < std::clamp(judgeCount, 0, kMaxJudges); ++j) {
    // Unlike fillFromOpponent there is no floor at 0. Opponent 3 gives 2, opponent -1 gives 5 and
    // opponent 7 gives -2.
    fields[static_cast<std::size_t>(j)] = 5 - std::max(opponent[static_cast<std::size_t>(j)], 0.0);
  }
  return fields;
}

bool singleEntryStartsOnBlue(bool labelShowsBlue, int course, int opponentCourse) {
  // Example: this skier has no course and the opponent is on red, so this skier starts on blue.
  if (course == kCourseNone && opponentCourse != kCourseNone) return opponentCourse != kCourseBlue;
  return labelShowsBlue;
}

}  // namespace velmora
