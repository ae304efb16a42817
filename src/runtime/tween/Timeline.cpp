/*
 * Moves a tween between playing, paused, complete and killed, and decides what happens when a pass
 * ends: another pass or completion. State is written to the clock before `Show` or a completion
 * step runs, because those may call back into the same tween, and it is read again afterwards.
 */
#include "runtime/tween/Timeline.h"

#include <algorithm>

namespace Runtime::Detail {

using State = TweenClock::State;

Timeline::Timeline(const Object& target, float seconds) : _target(&target) {
  // A length of 0 or less ends its pass on the first frame.
  _ownClock.seconds = seconds > 0 ? seconds : 0;
}

void Timeline::SetEase(Ease ease, float overshoot) {
  _clock->ease = ease;
  _clock->overshoot = overshoot;
}

void Timeline::SetLoops(int passes, LoopType type) {
  _passes = passes < 0 ? Tween::Endless : std::max(passes, 1);
  _loopType = type;
}

void Timeline::Pause() {
  if (_clock->state == State::Playing) _clock->state = State::Paused;
}

void Timeline::Play() {
  if (_clock->state == State::Paused) _clock->state = State::Playing;
}

void Timeline::Restart() {
  if (!IsAlive()) return;
  TweenClock& clock = *_clock;
  clock.state = State::Playing;
  clock.isBackward = false;
  clock.elapsed = 0;
  _passesDone = 0;
  Show(0);
}

void Timeline::Complete() {
  if (!IsAlive() || _clock->state == State::Complete) return;
  _clock->state = State::Complete;
  // A yoyo of 2 passes ends at its start, one of 3 at its end; `Endless` is -1, whose remainder is
  // -1, so it ends at 1.
  const bool endsBackward = _loopType == LoopType::Yoyo && _passes % 2 == 0;
  Show(endsBackward ? 0 : 1);
  // Showing and the completion steps run game code, which may kill or restart this tween.
  if (_clock->state == State::Complete) _completed.Emit();
  if (_clock->state == State::Complete && !isReusable) Kill();
}

void Timeline::Nest() {
  isNested = true;
  // Otherwise completing would kill the part, and the sequence could not rewind it.
  isReusable = true;
  TweenClock& slot = *_clock;
  UseOwnClock();
  // The tween system lets go of the slot it kept.
  if (&slot != _clock) slot.state = State::Killed;
}

void Timeline::Seek(float seconds) {
  if (!IsAlive()) return;
  // Seeking past the end again does nothing, since `Complete` returns early, so completion steps
  // run once.
  if (seconds >= _clock->seconds) {
    Complete();
  } else {
    _clock->state = State::Playing;
    Show(std::max(seconds, 0.0f) / _clock->seconds);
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
  TweenClock& clock = *_clock;
  // The excess carries over: 0.6 seconds into a pass of 0.5 leaves 0.1, shown at 0.2.
  clock.elapsed = std::clamp(clock.elapsed - clock.seconds, 0.0f, clock.seconds);
  clock.isBackward = _loopType == LoopType::Yoyo && !clock.isBackward;
  ShowPass(clock.seconds > 0 ? clock.elapsed / clock.seconds : 0);
}

}  // namespace Runtime::Detail
