/*
 * Starts the seeded draw generator and derives an automatic seed from the clock.
 */
#include "structure/draw_random.h"

#include "core/clock.h"

namespace velmora {

DrawRandom startDrawRandom(int seed) {
  DrawRandom random(seed);
  for (int i = 0; i < 10; ++i) random.next();
  return random;
}

int AutomaticSeed(const Clock& clock) {
  const std::int64_t ms = clock.nowMilliseconds();
  // Floor division, so a clock before 1970 still gives 0..1008.
  const std::int64_t seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  const std::int64_t milli = ms - seconds * 1000;
  const std::int64_t tens = ((seconds % 10) + 10) % 10;
  return static_cast<int>(milli + tens);
}

}  // namespace velmora
