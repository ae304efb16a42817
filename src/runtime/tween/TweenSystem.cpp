#include "runtime/tween/TweenSystem.h"

#include "runtime/core/Error.h"
#include "runtime/core/Time.h"
#include "runtime/tween/Timeline.h"

namespace Runtime {

using Detail::Timeline;

namespace {

bool IsOffTheClock(const Timeline& timeline) { return timeline.isNested || !timeline.IsAlive(); }

}  // namespace

Tween TweenSystem::Add(std::shared_ptr<Timeline> timeline) {
  // One whose target is gone already would slip past the check of targets in `Update`.
  if (!timeline->IsAlive()) timeline->Kill();
  return Tween(_timelines.emplace_back(std::move(timeline)));
}

void TweenSystem::Update() {
  const float scaledSeconds = Time::GetDelta();
  const float unscaledSeconds = Time::GetUnscaledDelta();
  bool needsPruning = false;
  // Targets die at the end of a frame, but a step may also let go of the last reference to one.
  const std::uint64_t expiries = Object::CountExpiries();
  const auto mayHaveLostTarget = [&] {
    return _targetsLiveAt != expiries || Object::CountExpiries() != expiries;
  };
  // By index, since completion steps start new tweens.
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    const bool isPlaying =
        mayHaveLostTarget() ? timeline.IsPlaying() : timeline.IsPlayingOnLiveTarget();
    if (timeline.isNested || !isPlaying) {
      needsPruning |= IsOffTheClock(timeline);
      continue;
    }
    try {
      timeline.Advance(scaledSeconds, unscaledSeconds);
    } catch (...) {
      ReportCurrentException(timeline.GetTarget());
      timeline.Kill();
    }
  }
  // Should a target have died during the pass, the count has moved on and the next pass looks.
  _targetsLiveAt = expiries;
  if (needsPruning)
    std::erase_if(_timelines, [](const auto& each) { return IsOffTheClock(*each); });
}

void TweenSystem::ForEachOf(const Object& target, void (Timeline::*operation)()) {
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    if (timeline.GetTarget() == &target && !timeline.isNested) (timeline.*operation)();
  }
}

}  // namespace Runtime
