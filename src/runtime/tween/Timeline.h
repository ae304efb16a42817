#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/core/Object.h"
#include "runtime/core/Signal.h"
#include "runtime/scene/Transform.h"
#include "runtime/tween/Tween.h"

namespace Runtime {
class TweenSystem;
}

namespace Runtime::Detail {

/// How the frame pass shows a tween by itself: a straight line on one property of a transform, once
/// its start is read. Any other path, and a straight one before that, goes through the timeline.
enum class Path : std::uint8_t { Custom, Position, LocalPosition, LocalScale };

/// What a tween changes from frame to frame. The tween system keeps those of its tweens side by
/// side, in the order they were made, so that a frame runs through them in one pass; a tween in a
/// sequence keeps its own.
struct TweenClock {
  enum class State : std::uint8_t { Playing, Paused, Complete, Killed };

  /// For a straight path.
  Transform* transform = nullptr;
  Vec3 from{0};
  Vec3 to{0};
  float elapsed = 0;  ///< Seconds into the current pass.
  float seconds = 0;  ///< Of one pass.
  float overshoot = DefaultOvershoot;
  // The next four bytes decide how the frame pass runs the tween; it reads them as one to tell the
  // commonest kind at a glance. Every bit of them is named, so none is left undetermined.
  Ease ease = Ease::OutQuad;
  State state = State::Playing;
  Path path = Path::Custom;
  std::uint8_t isBackward : 1 = false;
  std::uint8_t isUnscaled : 1 = false;
  std::uint8_t unused : 6 = 0;

  /// The four bytes from `ease` on, as one number.
  std::uint32_t GetKind() const;
};
// The four bytes end the clock, with nothing between them.
static_assert(offsetof(TweenClock, state) == offsetof(TweenClock, ease) + 1 &&
              offsetof(TweenClock, path) == offsetof(TweenClock, ease) + 2 &&
              sizeof(TweenClock) == offsetof(TweenClock, ease) + 4);

inline std::uint32_t TweenClock::GetKind() const {
  std::uint32_t kind;
  std::memcpy(&kind, reinterpret_cast<const unsigned char*>(this) + offsetof(TweenClock, ease),
              sizeof kind);
  return kind;
}

/// Shows a straight path at `time`, from 0 to 1 and not yet eased.
[[gnu::always_inline]] inline void ShowStraight(TweenClock& clock, float time) {
  Transform& transform = *clock.transform;
  // `mix` rather than `Lerp`, because it lands exactly on its end.
  const Vec3 value = glm::mix(clock.from, clock.to, Evaluate(clock.ease, time, clock.overshoot));
  switch (clock.path) {
    case Path::Position:
      transform.SetPosition(value);
      break;
    case Path::LocalPosition:
      transform.SetLocalPosition(value);
      break;
    case Path::LocalScale:
      transform.SetLocalScale(value);
      break;
    case Path::Custom:
      break;
  }
}

/// What a `Tween` handle points to: the clock of one tween and what it runs on. Subclasses say what
/// it changes.
class Timeline {
 public:
  Timeline(const Object& target, float seconds);
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;
  virtual ~Timeline() = default;

  const Object* GetTarget() const { return _target.GetObject(); }
  bool HasTargetEnded() const { return _target.HasEnded(); }
  float GetSeconds() const { return _clock->seconds; }
  bool IsAlive() const { return _clock->state != TweenClock::State::Killed && !_target.HasEnded(); }

  float Eased(float time) const { return Evaluate(_clock->ease, time, _clock->overshoot); }

  void SetEase(Ease ease, float overshoot);
  void SetLoops(int passes, LoopType type);
  void SetUnscaled() { _clock->isUnscaled = true; }

  /// One frame of a playing tween, once the tween system has counted its time on the clock.
  void GoOn() {
    if (_clock->elapsed < _clock->seconds) {
      ShowPass(_clock->elapsed / _clock->seconds);
    } else {
      EndPass();
    }
  }

  Signal<>& GetCompleted() { return _completed; }

  void Pause();
  void Play();
  void Restart();
  void Complete();
  void Kill() { _clock->state = TweenClock::State::Killed; }

  /// Hands the tween to a sequence, which drives it from now on; it takes its clock along.
  void Nest();
  /// For the parts of a sequence: shows the tween `seconds` after its start, which completes it
  /// when that is past its end.
  void Seek(float seconds);

  bool isReusable = false;
  /// Driven by a sequence rather than by the frame.
  bool isNested = false;

 protected:
  /// Applies the state at `time`, from 0 to 1 and not yet eased. The first call reads the start.
  virtual void Show(float time) = 0;

  void SetSeconds(float seconds) { _clock->seconds = seconds; }
  TweenClock& GetClock() { return *_clock; }

 private:
  friend class Runtime::TweenSystem;

  void ShowPass(float time) { Show(_clock->isBackward ? 1 - time : time); }
  void EndPass();
  /// Goes on with a copy of the clock, for a tween that leaves the tween system's.
  void UseOwnClock() {
    if (_clock == &_ownClock) return;
    _ownClock = *_clock;
    _clock = &_ownClock;
  }

  /// Game code may start tweens, which moves the tween system's clocks, so no reference to one is
  /// kept across a call of `Show` or of a completion step.
  TweenClock* _clock = &_ownClock;
  TweenClock _ownClock;
  LoopType _loopType = LoopType::Restart;
  int _passes = 1;
  int _passesDone = 0;
  Lifetime _target;
  Signal<> _completed;
};

}  // namespace Runtime::Detail
