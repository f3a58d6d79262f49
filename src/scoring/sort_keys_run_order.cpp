// Keys 9..12 of the entrant sort: start position in a run (0 last), draw key,
// group key and seed key. Run-order draws and the dual brackets write their
// values; the comparisons live here with the other keys.
#include <cmath>

#include "model/meet.h"
#include "scoring/sort_keys.h"

namespace velmora {
namespace {

// Positions 1, 2, ... first; no position (0, no record, or a stray negative
// value from a file) after all of them.
int comparePositions(int a, int b) {
  const bool placedA = a > 0;
  const bool placedB = b > 0;
  if (placedA != placedB) return placedA ? -1 : 1;
  if (!placedA || a == b) return 0;
  return a < b ? -1 : 1;
}

int positionIn(const Entrant& entrant, const SortScope& scope) {
  const RunScore* run = findRunScore(entrant, scope.event, scope.run);
  return run ? run->runOrder : 0;
}

int compareSeedKeys(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) - std::isnan(b);
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

}  // namespace

int CompareRunOrderKey(const Meet&, const SortScope& scope, SortKey key, const Entrant& a,
                       const Entrant& b) {
  switch (key) {
    case SortKey::RunOrder: return comparePositions(positionIn(a, scope), positionIn(b, scope));
    case SortKey::DrawKey: return a.drawKey < b.drawKey ? -1 : (b.drawKey < a.drawKey ? 1 : 0);
    case SortKey::GroupKey:
      for (std::size_t i = 0; i < a.groupKey.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a.groupKey[i]);
        const auto cb = static_cast<unsigned char>(b.groupKey[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
      }
      return 0;
    case SortKey::SeedKey: return compareSeedKeys(a.seedKey, b.seedKey);
    default: return 0;  // the other keys are compared by CompareByKey
  }
}

}  // namespace velmora
