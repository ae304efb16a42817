#pragma once

#include <cstdint>
#include <iterator>

#include "runtime/core/Error.h"
#include "runtime/core/Math.h"

namespace Runtime {

/// A small random source (SplitMix64) that gives the same numbers from a seed on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : _state(seed) {}

  /// The application's source, seeded by `--seed`. Main thread only: workers take a `Fork`.
  static Random& Current();

  /// A new, independent source seeded from this one.
  Random Fork() { return Random(NextBits()); }

  std::uint64_t NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  /// From 0 to 1, both included.
  float Value() { return static_cast<float>(NextBits() >> 40) / 0xFFFFFF; }

  /// From `min` to `max`, both included.
  float Range(float min, float max) { return Lerp(min, max, Value()); }

  /// From `min` up to but not including `max`. An empty range yields `min`.
  int Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
  }

  Vec2 InsideUnitCircle();

  /// One element of a list, which must not be empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    if (std::empty(list)) throw ArgumentError("Cannot pick from an empty list");
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t _state;
};

}  // namespace Runtime
