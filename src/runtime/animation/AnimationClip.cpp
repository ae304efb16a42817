#include "runtime/animation/AnimationClip.h"

#include <algorithm>

namespace Runtime {
namespace {

constexpr float ShortestClipSeconds = 0.01f;
constexpr float LongestClipSeconds = 3600;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 leaving = (to - before) / 2.0f;
  const Vec3 arriving = (after - from) / 2.0f;
  const Vec3 span = to - from;
  return from + t * (leaving + t * (3.0f * span - 2.0f * leaving - arriving +
                                    t * (leaving + arriving - 2.0f * span)));
}

Vec3 SampleKeys(const std::vector<Vec3>& keys, float phase, bool isLoop, Vec3 rest) {
  if (keys.size() <= 1) return keys.empty() ? rest : keys.front();
  const int count = static_cast<int>(keys.size());
  const float place = phase * static_cast<float>(isLoop ? count : count - 1);
  const int index = static_cast<int>(place);
  const auto key = [&](int offset) {
    return keys[isLoop ? (index + offset + count) % count
                       : std::clamp(index + offset, 0, count - 1)];
  };
  return CatmullRom(key(-1), key(0), key(1), key(2), place - static_cast<float>(index));
}

}  // namespace

PoseOffset Lerp(const PoseOffset& from, const PoseOffset& to, float t) {
  return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
          Lerp(from.scale, to.scale, t)};
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
  type.Field("position", &AnimationTrack::position)
      .Field("rotation", &AnimationTrack::rotation)
      .Field("scale", &AnimationTrack::scale);
}

PoseOffset AnimationTrack::Sample(float phase, bool isLoop) const {
  const PoseOffset rest{};
  return {SampleKeys(position, phase, isLoop, rest.position),
          SampleKeys(rotation, phase, isLoop, rest.rotation),
          SampleKeys(scale, phase, isLoop, rest.scale)};
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Field("seconds", &AnimationClip::seconds)
      .Range(ShortestClipSeconds, LongestClipSeconds)
      .Field("isLoop", &AnimationClip::isLoop)
      .Field("tracks", &AnimationClip::tracks);
}

void LinearMixer::Entry::Describe(TypeBuilder<Entry>& type) {
  type.Field("clip", &Entry::clip).Field("threshold", &Entry::threshold);
}

void LinearMixer::Describe(TypeBuilder<LinearMixer>& type) {
  type.Field("clips", &LinearMixer::clips).Field("parameter", &LinearMixer::parameter);
}

}  // namespace Runtime
