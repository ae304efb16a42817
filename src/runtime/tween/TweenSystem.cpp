#include "runtime/tween/TweenSystem.h"

#include "runtime/core/Error.h"
#include "runtime/core/Time.h"
#include "runtime/tween/Timeline.h"

namespace Runtime {

using Detail::Path;
using Detail::Timeline;
using Detail::TweenClock;
using State = TweenClock::State;

namespace {
/// From about this many tweens on, their transforms no longer stay in the cache from frame to
/// frame, so the pass asks for the transform of the tween a few places on. Below, asking costs
/// more than it saves.
constexpr std::size_t ManyTweens = 32'768;
constexpr std::size_t PrefetchDistance = 8;
}  // namespace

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
  // Targets die at the end of a frame, but a step may also let go of the last reference to one.
  // The count only goes up, so it differs from when the targets were last seen alive as soon as
  // any of them may have died. Only game code can move it, so it is read again after that.
  const std::uint64_t expiries = Object::CountExpiries();
  const bool needsPruning =
      _clocks.size() >= ManyTweens ? RunClocks<true>(expiries) : RunClocks<false>(expiries);
  // Should a target have died during the pass, the count has moved on and the next pass looks.
  _targetsLiveAt = expiries;
  if (needsPruning) Prune();
}

template <bool Prefetches>
bool TweenSystem::RunClocks(std::uint64_t expiries) {
  const float scaledSeconds = Time::GetDelta();
  const float unscaledSeconds = Time::GetUnscaledDelta();
  bool needsPruning = false;
  bool mayHaveLostTarget = expiries != _targetsLiveAt;
  // The kind of a tween that moves an object forward in the default ease, in scaled time.
  TweenClock quickClock;
  quickClock.path = Path::Position;
  const std::uint32_t quick = quickClock.GetKind();
  // By index, since completion steps start new tweens, which may move the clocks.
  TweenClock* clocks = _clocks.data();
  const std::size_t count = _clocks.size();
  // Aligned, so that where other code moves it cannot make the loop straddle a line of code.
  [[clang::code_align(64)]] for (std::size_t i = 0; i < count; ++i) {
    // While no target may have gone, every transform a clock holds is alive.
    if (Prefetches && i + PrefetchDistance < count && !mayHaveLostTarget) {
      if (const Transform* ahead = clocks[i + PrefetchDistance].transform) ahead->PrefetchPose();
    }
    TweenClock& clock = clocks[i];
    // Most tweens are of that kind, in the middle of a pass.
    if (clock.GetKind() == quick && !mayHaveLostTarget) [[likely]] {
      clock.elapsed += scaledSeconds;
      if (clock.elapsed < clock.seconds) [[likely]] {
        // What `Evaluate` gives: the time is at most 1 here, where both give exactly 1.
        const float time = clock.elapsed / clock.seconds;
        clock.transform->SetPosition(glm::mix(clock.from, clock.to, time * (2 - time)));
        continue;
      }
    } else {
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
      // A straight pass in its middle needs nothing but the clock either.
      if (clock.path != Path::Custom && clock.elapsed < clock.seconds) {
        const float time = clock.elapsed / clock.seconds;
        Detail::ShowStraight(clock, clock.isBackward ? 1 - time : time);
        continue;
      }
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
  return needsPruning;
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
