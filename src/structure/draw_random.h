#pragma once
// The random numbers of run-order draws. A seed always gives the same numbers
// on every machine, so a seed (and the draw stamp that records it) brings an
// earlier draw back when the entrants are the same.

#include <cstdint>

namespace velmora {

class Clock;

inline constexpr int kDrawRandomMax = 32767;

// A linear congruential generator with a 32-bit state; each number is 15
// bits, 0..32767. Seeding sets the state to the seed.
class DrawRandom {
 public:
  explicit DrawRandom(int seed = 0) { seedWith(seed); }
  void seedWith(int seed) { state_ = static_cast<std::uint32_t>(seed); }
  int next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t state_ = 0;
};

// The generator as a draw starts it: seeded, then ten numbers discarded.
DrawRandom startDrawRandom(int seed);

// A seed from the clock when the user picks none: the milliseconds of the
// current time (0..999) plus its seconds modulo 10, so 0..1008.
int AutomaticSeed(const Clock& clock);

}  // namespace velmora
