#include "runtime/tween/Timeline.h"

#include <algorithm>

namespace Runtime::Detail {

Timeline::Timeline(const Object& target, float seconds)
    : _seconds(seconds > 0 ? seconds : 0), _target(&target) {}

void Timeline::SetEase(Ease ease, float overshoot) {
  _ease = ease;
  _overshoot = overshoot;
}

void Timeline::SetLoops(int passes, LoopType type) {
  _passes = passes < 0 ? Tween::Endless : std::max(passes, 1);
  _loopType = type;
}

void Timeline::Pause() {
  if (_state == State::Playing) _state = State::Paused;
}

void Timeline::Play() {
  if (_state == State::Paused) _state = State::Playing;
}

void Timeline::Restart() {
  if (!IsAlive()) return;
  _state = State::Playing;
  _isBackward = false;
  _elapsed = 0;
  _passesDone = 0;
  Show(0);
}

void Timeline::Complete() {
  if (!IsAlive() || _state == State::Complete) return;
  _state = State::Complete;
  const bool endsBackward = _loopType == LoopType::Yoyo && _passes % 2 == 0;
  Show(endsBackward ? 0 : 1);
  // Showing and the completion steps run game code, which may kill or restart this tween.
  if (_state == State::Complete) _completed.Emit();
  if (_state == State::Complete && !isReusable) Kill();
}

void Timeline::Seek(float seconds) {
  if (!IsAlive()) return;
  if (seconds >= _seconds) {
    Complete();
  } else {
    _state = State::Playing;
    Show(std::max(seconds, 0.0f) / _seconds);
  }
}

void Timeline::EndPass() {
  if (_passes != Tween::Endless && ++_passesDone >= _passes) {
    Complete();
    return;
  }
  ShowPass(1);
  if (!IsAlive()) return;
  // At most one pass ends in a frame, however short the passes are.
  _elapsed = std::clamp(_elapsed - _seconds, 0.0f, _seconds);
  _isBackward = _loopType == LoopType::Yoyo && !_isBackward;
  ShowPass(_seconds > 0 ? _elapsed / _seconds : 0);
}

}  // namespace Runtime::Detail
