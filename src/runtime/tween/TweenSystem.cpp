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
  return Tween(_timelines.emplace_back(std::move(timeline)));
}

void TweenSystem::Update() {
  const float scaledSeconds = Time::GetDelta();
  const float unscaledSeconds = Time::GetUnscaledDelta();
  bool needsPruning = false;
  // By index, since completion steps start new tweens.
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    if (timeline.isNested || !timeline.IsPlaying()) {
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
