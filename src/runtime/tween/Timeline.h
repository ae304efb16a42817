#pragma once

#include <cstdint>

#include "runtime/core/Object.h"
#include "runtime/core/Signal.h"
#include "runtime/tween/Tween.h"

namespace Runtime::Detail {

/// What a `Tween` handle points to: the clock of one tween. Subclasses say what it changes.
class Timeline {
 public:
  Timeline(const Object& target, float seconds);
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;
  virtual ~Timeline() = default;

  const Object* GetTarget() const { return _target.GetObject(); }
  float GetSeconds() const { return _seconds; }
  bool IsAlive() const { return _state != State::Killed && !_target.HasEnded(); }
  bool IsPlaying() const { return _state == State::Playing && !_target.HasEnded(); }
  /// `IsPlaying` for a tween whose target is known to be alive.
  bool IsPlayingOnLiveTarget() const { return _state == State::Playing; }

  float Eased(float time) const { return Evaluate(_ease, time, _overshoot); }

  void SetEase(Ease ease, float overshoot);
  void SetLoops(int passes, LoopType type);

  /// One frame of a playing tween.
  void Advance(float scaledSeconds, float unscaledSeconds) {
    _elapsed += isUnscaled ? unscaledSeconds : scaledSeconds;
    if (_elapsed < _seconds) {
      ShowPass(_elapsed / _seconds);
    } else {
      EndPass();
    }
  }

  Signal<>& GetCompleted() { return _completed; }

  void Pause();
  void Play();
  void Restart();
  void Complete();
  void Kill() { _state = State::Killed; }

  /// For the parts of a sequence: shows the tween `seconds` after its start, which completes it
  /// when that is past its end.
  void Seek(float seconds);

  bool isUnscaled = false;
  bool isReusable = false;
  /// Driven by a sequence rather than by the frame.
  bool isNested = false;

 protected:
  /// Applies the state at `time`, from 0 to 1 and not yet eased. The first call reads the start.
  virtual void Show(float time) = 0;

  void SetSeconds(float seconds) { _seconds = seconds; }

 private:
  enum class State : std::uint8_t { Playing, Paused, Complete, Killed };

  void ShowPass(float time) { Show(_isBackward ? 1 - time : time); }
  void EndPass();

  State _state = State::Playing;
  Ease _ease = Ease::OutQuad;
  LoopType _loopType = LoopType::Restart;
  bool _isBackward = false;
  float _elapsed = 0;  ///< Seconds into the current pass.
  float _seconds;      ///< Of one pass.
  float _overshoot = DefaultOvershoot;
  int _passes = 1;
  int _passesDone = 0;
  Lifetime _target;
  Signal<> _completed;
};

}  // namespace Runtime::Detail
