#include "scoring/duals.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/meet.h"
#include "scoring/panel.h"

namespace velmora {
namespace {

constexpr int kPlaceEntries = 15;

std::array<double, kPlaceEntries> makePlaceTable() {
  std::array<double, kPlaceEntries> table{};
  double place = 0;
  for (int k = 0; k < kPlaceEntries; ++k) {
    if (k <= 8) {
      place = k;
    } else if (k == 9) {
      place = 3.5;
    } else {
      place = 2 * place - 0.5;
    }
    table[static_cast<std::size_t>(k)] = cutHundredths(30 * std::pow(0.98, place - 1));
  }
  return table;
}

}  // namespace

double DualPlacePoints(int k) {
  static const std::array<double, kPlaceEntries> table = makePlaceTable();
  return table[static_cast<std::size_t>(std::clamp(k, 0, kPlaceEntries - 1))];
}

double DualResultForRounds(int rounds, int lastRun, double points, int seed) {
  if (lastRun < 0) return lastRun;
  const long long k = std::clamp(7LL + rounds - lastRun, 8LL, kPlaceEntries - 1LL);
  return DualPlacePoints(static_cast<int>(k)) + (points - seed / 1000.0) / 10000;
}

int DualRoundsFor(const Meet& meet, int e, char /*sex*/) {
  return meet.events[e].lastRunScored + 1;
}

double DualEventResult(const Meet& meet, const Entrant& entrant, int e) {
  const int lastRun = entrant.lastRun[e];
  if (lastRun < 0) return lastRun;
  const RunScore* run = findRunScore(entrant, e, lastRun);
  const double points = run ? run->runPoints : -1;
  return DualResultForRounds(DualRoundsFor(meet, e, entrant.sex), lastRun, points, entrant.seed[e]);
}

int DualsJudgeSum(std::span<const double> judges) {
  double sum = 0;
  for (double v : judges) {
    if (v > 0) sum += v;
  }
  // Beyond any real panel; keeps the conversion defined.
  return static_cast<int>(std::floor(std::min(sum + 0.1, 1e9)));
}

}  // namespace velmora
