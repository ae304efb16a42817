#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "runtime/core/Handler.h"
#include "runtime/core/Object.h"
#include "runtime/tween/Ease.h"

namespace Runtime {

namespace Detail {
class Timeline;
}

enum class LoopType : std::uint8_t {
  Restart,  ///< Every pass runs from the start to the end.
  Yoyo,     ///< Every other pass runs backward.
};

/// A handle to a change over time, made by a function of `Tweens` or as a `Sequence`.
///
/// A tween plays from the moment it is made and reads its start value when it first runs. Unless
/// told otherwise it eases out-quad, follows the time scale and is gone once complete. It keeps
/// running on an inactive object and dies with its target. Dropping the handle changes nothing, and
/// an empty or stale one ignores every call.
class Tween {
 public:
  static constexpr int Endless = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Detail::Timeline> timeline) : _timeline(std::move(timeline)) {}

  Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
  /// How many times it runs in all, or `Endless`.
  Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
  /// Runs on real time, also while the time scale is zero.
  Tween SetUnscaled() const;
  /// Stays once complete, ready for `Restart`, until it is killed or its target is destroyed.
  Tween SetReusable() const;

  /// Adds a step to run on completion, after those added before, unless `owner` is gone by then.
  /// `handler` is a callable.
  template <class Owner, class Handler>
  Tween OnComplete(Owner* owner, Handler handler) const {
    return AddCompletionStep(owner, Detail::BindHandler<>(std::move(handler)));
  }
  /// As above, with the member function `Member` of `owner`: `OnComplete<&Crate::Open>(this)`.
  template <auto Member, class Owner>
  Tween OnComplete(Owner* owner) const {
    return AddCompletionStep(owner, Detail::BindMember<Member>(owner));
  }
  /// For a step that touches nothing but the tween's target.
  Tween OnComplete(std::function<void()> step) const {
    return AddCompletionStep(nullptr, std::move(step));
  }

  Tween Pause() const;
  /// Goes on from where it was paused.
  Tween Play() const;
  /// Plays again from the start value that it first read.
  Tween Restart() const;
  /// Stops for good where it is. No completion step runs.
  void Kill() const;
  /// Jumps to the end and runs the completion steps at once; an endless tween ends too.
  void Complete() const;

  /// Not gone yet: playing, paused, or complete and reusable.
  bool IsAlive() const;

 protected:
  /// Null when the tween is gone.
  std::shared_ptr<Detail::Timeline> Lock() const;

 private:
  friend class Sequence;

  Tween AddCompletionStep(const Object* owner, std::function<void()> step) const;

  std::weak_ptr<Detail::Timeline> _timeline;
};

/// Tweens played as one. Each reads its start value when its turn comes and runs once, with its own
/// ease and completion steps; pace, loops and pausing are the sequence's.
///
///     Sequence(group).Append(Tweens::Fade(group, 0, 1)).Append(Tweens::Fade(group, 1, 1));
class Sequence : public Tween {
 public:
  /// An empty handle.
  Sequence() = default;
  /// Starts a sequence that lives, pauses and is killed with `target`.
  explicit Sequence(const Object& target);

  /// Takes over a tween that was just made, to run after everything added so far.
  Sequence Append(const Tween& tween) const;
  /// Takes over a tween that was just made, to start together with the one added last.
  Sequence Join(const Tween& tween) const;
};

}  // namespace Runtime
