#pragma once

#include <algorithm>

namespace Stackyard {

/// Counts game time towards an interval that comes round again and again, so that over hours the
/// ticks keep to their pace: the time a tick runs over counts towards the next, and the rounding
/// of float frame and step times never costs a whole extra step.
class IntervalTimer {
 public:
  /// Counts `seconds` and tells whether `interval` seconds have been counted. A timer that is due
  /// stops counting until `Restart`, so a tick that waits (for room, for an item) is not owed
  /// twice.
  bool Advance(float seconds, float interval) {
    if (!IsDue(interval)) _elapsed += seconds;
    return IsDue(interval);
  }
  bool IsDue(float interval) const { return _elapsed >= interval - RoundingSeconds; }

  /// Starts the next interval with what the last one ran over.
  void Restart(float interval) { _elapsed = std::max(0.0, _elapsed - interval); }

 private:
  /// Far below a physics step, and far above what float steps lose over the longest interval.
  static constexpr double RoundingSeconds = 1e-4;

  double _elapsed = 0;
};

}  // namespace Stackyard
