// Keys 9..12 of the entrant sort: start position in a run (0 last), draw key,
// group key and seed key. Their values are written by run-order generation and
// the dual brackets, which own this file's comparisons.
#include "scoring/sort_keys.h"

namespace velmora {

int CompareRunOrderKey(const Meet&, const SortScope&, SortKey, const Entrant&, const Entrant&) {
  return 0;
}

}  // namespace velmora
