#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/tween/Tween.h"

namespace Runtime {

/// Owns the application's tweens and advances them in the order they were made.
class TweenSystem {
 public:
  static TweenSystem& Current() { return Shared<TweenSystem>(); }

  Tween Add(std::shared_ptr<Detail::Timeline> timeline);

  /// A tween made during the update first runs in the next one. One that throws is logged and
  /// killed.
  void Update();

  /// Calls `operation` on each tween that `target` has now.
  void ForEachOf(const Object& target, void (Detail::Timeline::*operation)());

 private:
  std::vector<std::shared_ptr<Detail::Timeline>> _timelines;
  /// `Object::CountExpiries` when every tween's target was last seen alive. Until the count moves,
  /// no target needs looking at.
  std::uint64_t _targetsLiveAt = 0;
};

}  // namespace Runtime
