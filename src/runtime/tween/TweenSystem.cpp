#include "runtime/tween/TweenSystem.h"

#include "runtime/core/Error.h"
#include "runtime/core/Time.h"
#include "runtime/tween/Timeline.h"

namespace Runtime {

using Detail::Path;
using Detail::Timeline;
using Detail::TweenClock;
using State = TweenClock::State;

TweenSystem::TweenSystem() = default;

TweenSystem::~TweenSystem() {
  // A timeline that outlives the system, in a sequence or a step being run, takes its clock along.
  for (const auto& timeline : _timelines) timeline->UseOwnClock();
}

Tween TweenSystem::Add(std::shared_ptr<Timeline> timeline) {
  // One whose target is gone already would slip past the check of targets in `Update`.
  if (!timeline->IsAlive()) timeline->Kill();
  const TweenClock* const before = _clocks.data();
  _clocks.push_back(*timeline->_clock);
  timeline->_clock = &_clocks.back();
  _timelines.push_back(std::move(timeline));
  if (_clocks.data() != before) {
    // Moved: every timeline that was using a clock here follows it.
    for (std::size_t i = 0; i + 1 < _timelines.size(); ++i) {
      if (!_timelines[i]->isNested) _timelines[i]->_clock = &_clocks[i];
    }
  }
  return Tween(_timelines.back());
}

void TweenSystem::Update() {
  const float scaledSeconds = Time::GetDelta();
  const float unscaledSeconds = Time::GetUnscaledDelta();
  bool needsPruning = false;
  // Targets die at the end of a frame, but a step may also let go of the last reference to one.
  // The count only goes up, so it differs from when the targets were last seen alive as soon as
  // any of them may have died. Only game code can move it, so it is read again after that.
  const std::uint64_t expiries = Object::CountExpiries();
  bool mayHaveLostTarget = expiries != _targetsLiveAt;
  // By index, since completion steps start new tweens, which may move the clocks.
  TweenClock* clocks = _clocks.data();
  for (std::size_t i = 0, count = _clocks.size(); i < count; ++i) {
    TweenClock& clock = clocks[i];
    if (clock.state != State::Playing || mayHaveLostTarget) [[unlikely]] {
      if (clock.state == State::Killed) {
        needsPruning = true;
        continue;
      }
      if (mayHaveLostTarget && _timelines[i]->HasTargetEnded()) {
        clock.state = State::Killed;
        needsPruning = true;
        continue;
      }
      if (clock.state != State::Playing) continue;
    }
    clock.elapsed += clock.isUnscaled ? unscaledSeconds : scaledSeconds;
    // Most tweens are in the middle of a straight pass, which needs nothing but the clock.
    if (clock.path != Path::Custom && clock.elapsed < clock.seconds) {
      const float time = clock.elapsed / clock.seconds;
      Detail::ShowStraight(clock, clock.isBackward ? 1 - time : time);
      continue;
    }
    Timeline& timeline = *_timelines[i];
    try {
      timeline.GoOn();
    } catch (...) {
      ReportCurrentException(timeline.GetTarget());
      timeline.Kill();
    }
    clocks = _clocks.data();
    mayHaveLostTarget = Object::CountExpiries() != _targetsLiveAt;
  }
  // Should a target have died during the pass, the count has moved on and the next pass looks.
  _targetsLiveAt = expiries;
  if (needsPruning) Prune();
}

void TweenSystem::Prune() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _clocks.size(); ++i) {
    Timeline& timeline = *_timelines[i];
    if (_clocks[i].state == State::Killed) {
      // Someone may still hold the timeline for a moment; a handle to it must stay harmless.
      timeline.UseOwnClock();
      continue;
    }
    if (kept != i) {
      _clocks[kept] = _clocks[i];
      timeline._clock = &_clocks[kept];
      _timelines[kept] = std::move(_timelines[i]);
    }
    ++kept;
  }
  _clocks.resize(kept);
  _timelines.resize(kept);
}

void TweenSystem::ForEachOf(const Object& target, void (Timeline::*operation)()) {
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    if (timeline.GetTarget() == &target && !timeline.isNested) (timeline.*operation)();
  }
}

}  // namespace Runtime
