#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/tween/Tween.h"

namespace Runtime {

namespace Detail {
struct TweenClock;
}

/// Owns the application's tweens and advances them in the order they were made.
class TweenSystem {
 public:
  static TweenSystem& Current() { return Shared<TweenSystem>(); }

  TweenSystem();
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  Tween Add(std::shared_ptr<Detail::Timeline> timeline);

  /// A tween made during the update first runs in the next one. One that throws is logged and
  /// killed.
  void Update();

  /// Calls `operation` on each tween that `target` has now.
  void ForEachOf(const Object& target, void (Detail::Timeline::*operation)());

 private:
  /// Advances every clock, and says whether any tween is gone.
  template <bool Prefetches>
  bool RunClocks(std::uint64_t expiries);
  /// Drops the tweens that are gone, keeping the order of the others.
  void Prune();

  /// Side by side, one of each per tween: the clocks run in one pass, and a tween whose path needs
  /// a call of its own is reached through its timeline.
  std::vector<Detail::TweenClock> _clocks;
  std::vector<std::shared_ptr<Detail::Timeline>> _timelines;
  /// `Object::CountExpiries` when every tween's target was last seen alive. Until the count moves,
  /// no target needs looking at.
  std::uint64_t _targetsLiveAt = 0;
};

}  // namespace Runtime
