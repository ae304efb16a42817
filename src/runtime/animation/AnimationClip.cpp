#include "runtime/animation/AnimationClip.h"

#include <algorithm>
#include <functional>

namespace Runtime {
namespace {

constexpr float ShortestClipSeconds = 0.01f;
constexpr float LongestClipSeconds = 3600;

/// For vectors and, component by component, for quaternions.
template <class T>
T CatmullRom(T before, T from, T to, T after, float t) {
  const T leaving = (to - before) / 2.0f;
  const T arriving = (after - from) / 2.0f;
  const T span = to - from;
  return from + t * (leaving + t * (3.0f * span - 2.0f * leaving - arriving +
                                    t * (leaving + arriving - 2.0f * span)));
}

/// The same turn on the side of `reference`, so that a curve between the two takes the short way.
Quat Beside(Quat rotation, Quat reference) {
  return glm::dot(rotation, reference) < 0 ? -rotation : rotation;
}

Vec3 Curve(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  return CatmullRom(before, from, to, after, t);
}

Quat Curve(Quat before, Quat from, Quat to, Quat after, float t) {
  return glm::normalize(
      CatmullRom(Beside(before, from), from, Beside(to, from), Beside(after, from), t));
}

template <class T>
T SampleKeys(const std::vector<T>& keys, float phase, bool isLoop, T rest) {
  if (keys.size() <= 1) return keys.empty() ? rest : keys.front();
  const int count = static_cast<int>(keys.size());
  const int last = count - 1;
  const float place = phase * static_cast<float>(isLoop ? count : last);
  const int index = std::min(static_cast<int>(place), isLoop ? count : last);
  const float t = place - static_cast<float>(index);
  // Without a division: this runs for every part of every rig in every frame.
  if (!isLoop) {
    const auto key = [&](int at) { return keys[std::clamp(at, 0, last)]; };
    return Curve(key(index - 1), key(index), key(index + 1), key(index + 2), t);
  }
  const int from = index == count ? 0 : index;
  const int to = from == last ? 0 : from + 1;
  return Curve(keys[from == 0 ? last : from - 1], keys[from], keys[to],
               keys[to == last ? 0 : to + 1], t);
}

/// The keys as they are sampled: one where they are all alike.
template <class T, class Convert>
std::vector<T> Prepare(const std::vector<Vec3>& keys, Convert convert) {
  std::vector<T> prepared;
  const bool isConstant =
      std::ranges::adjacent_find(keys, std::ranges::not_equal_to()) == keys.end();
  for (const Vec3& key : keys) {
    prepared.push_back(convert(key));
    if (isConstant) break;
  }
  return prepared;
}

}  // namespace

PoseOffset Lerp(const PoseOffset& from, const PoseOffset& to, float t) {
  const Quat rotation =
      glm::normalize(from.rotation * (1 - t) + Beside(to.rotation, from.rotation) * t);
  return {Lerp(from.position, to.position, t), rotation, Lerp(from.scale, to.scale, t)};
}

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
  type.Field("position", &AnimationTrack::position)
      .Field("rotation", &AnimationTrack::rotation)
      .Field("scale", &AnimationTrack::scale);
}

PreparedTrack::PreparedTrack(const AnimationTrack& track)
    : _position(Prepare<Vec3>(track.position, std::identity())),
      _rotation(Prepare<Quat>(track.rotation, FromEuler)),
      _scale(Prepare<Vec3>(track.scale, std::identity())) {}

PoseOffset PreparedTrack::Sample(float phase, bool isLoop) const {
  const PoseOffset rest{};
  return {SampleKeys(_position, phase, isLoop, rest.position),
          SampleKeys(_rotation, phase, isLoop, rest.rotation),
          SampleKeys(_scale, phase, isLoop, rest.scale)};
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
