/*
 * Turns a clip's keys into cubic curves once, so that sampling them in every frame stays cheap.
 * PreparedTrack's constructor sends each key list through Prepare, which picks the neighbours of
 * each key and has Segment work out the coefficients; Sample then only finds the segment for a
 * phase and evaluates it. Both steps depend on isLoop, which decides how many segments the phase
 * spans, so the track keeps it. A prepared track holds its own numbers: later edits to the keys do
 * not reach it.
 */
#include "runtime/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <functional>

namespace Runtime {
namespace {

// Above zero because ClipPlayer::Animate divides by the clip's length.
constexpr float ShortestClipSeconds = 0.01f;
constexpr float LongestClipSeconds = 3600;

/// The same turn on the side of `reference`, so that a curve between the two takes the short way.
Quat Beside(Quat rotation, Quat reference) {
  // A quaternion and its negation are the same turn, but blending towards the far one goes the
  // long way round. Against no turn (w = 1), a turn of 270 degrees has w = -0.71, so the dot
  // product is negative and the negated value, 90 degrees the other way, is used.
  return glm::dot(rotation, reference) < 0 ? -rotation : rotation;
}

/// A smooth curve from `from` to `to`, as powers of t: a vector, or a quaternion component by
/// component.
template <class T>
std::array<T, 4> CatmullRom(T before, T from, T to, T after) {
  const T leaving = (to - before) / 2.0f;
  const T arriving = (after - from) / 2.0f;
  const T span = to - from;
  // At t = 0 this gives `from` with slope `leaving`, at t = 1 `to` with slope `arriving`, so
  // neighbouring segments join without a kink. Keys 0, 0, 1, 1 give {0, 0.5, 1.5, -1}, which is
  // 0.5 at t = 0.5.
  return {from, leaving, 3.0f * span - 2.0f * leaving - arriving, leaving + arriving - 2.0f * span};
}

std::array<Vec3, 4> Segment(Vec3 before, Vec3 from, Vec3 to, Vec3 after) {
  return CatmullRom(before, from, to, after);
}

std::array<Quat, 4> Segment(Quat before, Quat from, Quat to, Quat after) {
  // The next segment may start from the negated form of `to`; that is the same turn, so nothing
  // jumps.
  return CatmullRom(Beside(before, from), from, Beside(to, from), Beside(after, from));
}

Vec3 Finish(Vec3 point) { return point; }
// Blending by component does not keep a quaternion at unit length, which a rotation needs.
Quat Finish(Quat rotation) { return glm::normalize(rotation); }

/// One key where they are all alike; else a segment from each key to the next, and for a clip
/// that does not loop, one that holds the last key.
template <class T, class Convert>
std::vector<std::array<T, 4>> Prepare(const std::vector<Vec3>& keys, bool isLoop, Convert convert) {
  std::vector<T> points;
  // An empty list counts as constant too; it yields no points, hence no segments, and is sampled
  // as the rest value.
  const bool isConstant =
      std::ranges::adjacent_find(keys, std::ranges::not_equal_to()) == keys.end();
  for (const Vec3& key : keys) {
    points.push_back(convert(key));
    if (isConstant) break;
  }
  std::vector<std::array<T, 4>> segments;
  const int count = static_cast<int>(points.size());
  // SampleSegments reads only the first element of a lone segment.
  if (count == 1) segments.push_back({points.front()});
  if (count <= 1) return segments;
  const int last = count - 1;
  for (int from = 0; from < count; ++from) {
    if (isLoop) {
      const int to = from == last ? 0 : from + 1;
      // The neighbours wrap around: with three keys, the segment from key 2 goes to key 0, with
      // key 1 before it and key 1 after it.
      segments.push_back(Segment(points[from == 0 ? last : from - 1], points[from], points[to],
                                 points[to == last ? 0 : to + 1]));
    } else {
      const auto key = [&](int at) { return points[std::clamp(at, 0, last)]; };
      // Indices past either end repeat the end key. The last segment runs from the last key to
      // itself and is reached only at t = 0, where it gives exactly that key.
      segments.push_back(Segment(key(from - 1), key(from), key(from + 1), key(from + 2)));
    }
  }
  return segments;
}

template <class T>
T SampleSegments(const std::vector<std::array<T, 4>>& segments, float phase, bool isLoop, T rest) {
  if (segments.size() <= 1) return segments.empty() ? rest : segments.front()[0];
  const int count = static_cast<int>(segments.size());
  const int last = count - 1;
  // With four keys, phase 0.6 falls at 2.4 in a loop (segment 2, t = 0.4) and at 1.8 otherwise
  // (segment 1, t = 0.8). Phase 1 in a loop gives index 4, which is read as segment 0 at t = 0.
  const float place = phase * static_cast<float>(isLoop ? count : last);
  const int index = std::min(static_cast<int>(place), isLoop ? count : last);
  const float t = place - static_cast<float>(index);
  // Without a division: this runs for every part of every rig in every frame.
  const auto& [from, leaving, bend, twist] = segments[index == count ? 0 : index];
  return Finish(from + t * (leaving + t * (bend + t * twist)));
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

PreparedTrack::PreparedTrack(const AnimationTrack& track, bool isLoop)
    : _position(Prepare<Vec3>(track.position, isLoop, std::identity())),
      _rotation(Prepare<Quat>(track.rotation, isLoop, FromEuler)),
      _scale(Prepare<Vec3>(track.scale, isLoop, std::identity())),
      _isLoop(isLoop) {}

PoseOffset PreparedTrack::Sample(float phase) const {
  // Stands in for each list without keys. The lists may differ in length, since each spreads its
  // own keys over the phase.
  const PoseOffset rest{};
  return {SampleSegments(_position, phase, _isLoop, rest.position),
          SampleSegments(_rotation, phase, _isLoop, rest.rotation),
          SampleSegments(_scale, phase, _isLoop, rest.scale)};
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
