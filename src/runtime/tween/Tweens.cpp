/*
 * Builds the ready-made tweens and hands them to the tween system. Plain moves and scalings to a
 * fixed end use a straight timeline, which the frame pass can show from the clock alone once the
 * start is read. Everything else pairs a function that reads the start with one that writes each
 * frame, and is called through its timeline. Both kinds read the start on the first `Show` and
 * keep it, so loops and restarts begin from the same value.
 */
#include "runtime/tween/Tweens.h"

#include <algorithm>
#include <optional>
#include <type_traits>

#include "runtime/core/Context.h"
#include "runtime/scene/Transform.h"
#include "runtime/tween/Timeline.h"
#include "runtime/tween/TweenSystem.h"

namespace Runtime::Tweens {

using Detail::Timeline;

namespace {

/// Calls `read()` when it first runs, and then `write(timeline, start value, time)` on each frame.
template <class Read, class Write>
class PropertyTimeline final : public Timeline {
 public:
  PropertyTimeline(const Object& target, float seconds, Read read, Write write)
      : Timeline(target, seconds), _write(std::move(write)), _read(std::move(read)) {}

 private:
  void Show(float time) override {
    if (!_from) _from = _read();
    // `time` is passed on uneased, so that a path can ease some parts of its motion and not
    // others.
    _write(*this, *_from, time);
  }

  // Empty until the first `Show`.
  std::optional<std::invoke_result_t<Read>> _from;
  Write _write;
  Read _read;
};

/// Runs one property of a transform in a straight line to `to`.
class StraightTimeline final : public Timeline {
 public:
  StraightTimeline(Transform& target, Detail::Path path, Vec3 to, float seconds)
      : Timeline(target, seconds), _path(path) {
    // Written to the timeline's own clock, which `TweenSystem::Add` then copies in, so this has to
    // happen before the tween is added.
    GetClock().transform = &target;
    GetClock().to = to;
  }

 private:
  void Show(float time) override {
    Detail::TweenClock& clock = GetClock();
    // `Custom` here means that the start has not been read. Until then the clock's `from` holds no
    // real value and the frame pass has to come through this method.
    if (clock.path == Detail::Path::Custom) {
      const Transform& target = *clock.transform;
      clock.from = _path == Detail::Path::Position        ? target.GetPosition()
                   : _path == Detail::Path::LocalPosition ? target.GetLocalPosition()
                                                          : target.GetLocalScale();
      // From now on the frame pass shows it by itself.
      clock.path = _path;
    }
    Detail::ShowStraight(clock, time);
  }

  // The property to run, held back from the clock until the start is read.
  Detail::Path _path;
};

Tween StartStraight(Transform& target, Detail::Path path, Vec3 to, float seconds) {
  return TweenSystem::Current().Add(std::make_shared<StraightTimeline>(target, path, to, seconds));
}

template <class Read, class Write>
Tween Start(const Object& target, float seconds, Read read, Write write) {
  return TweenSystem::Current().Add(std::make_shared<PropertyTimeline<Read, Write>>(
      target, seconds, std::move(read), std::move(write)));
}

/// Tweens one property of a transform along `path(timeline, start value, time)`.
template <auto Get, auto Set, class Path>
Tween Drive(Transform& target, float seconds, Path path) {
  // Both functions hold the transform by reference. It is also the tween's target, so the tween
  // ends with it.
  return Start(
      target, seconds, [&target] { return (target.*Get)(); },
      [&target, path](const Timeline& timeline, const auto& from, float time) {
        (target.*Set)(path(timeline, from, time));
      });
}

template <class Path>
Tween DrivePosition(Transform& target, float seconds, Path path) {
  return Drive<&Transform::GetPosition, &Transform::SetPosition>(target, seconds, path);
}

template <class Path>
Tween DriveLocalPosition(Transform& target, float seconds, Path path) {
  return Drive<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(target, seconds, path);
}

template <class Path>
Tween DriveLocalRotation(Transform& target, float seconds, Path path) {
  return Drive<&Transform::GetLocalRotation, &Transform::SetLocalRotation>(target, seconds, path);
}

template <class Path>
Tween DriveScale(Transform& target, float seconds, Path path) {
  return Drive<&Transform::GetLocalScale, &Transform::SetLocalScale>(target, seconds, path);
}

// The paths use `mix` rather than `Lerp` because it lands exactly on its end.

auto TurnTo(Vec3 degrees) {
  // The end rotation is worked out once, when the tween is made, and returned as it is at the end,
  // so nothing depends on how exactly `Slerp` lands.
  return [to = FromEuler(degrees)](const Timeline& timeline, Quat from, float time) {
    return time >= 1 ? to : Slerp(from, to, timeline.Eased(time));
  };
}

auto HopTo(Vec3 to, float height, int hops) {
  return [=](const Timeline& timeline, Vec3 from, float time) {
    // The height follows plain time while the way across is eased. With 2 hops, time 0.25 is
    // halfway through the first, where 4 * 0.5 * 0.5 gives the full `height`; at 0.5 and at 1 the
    // fraction is 0 and the target is back on the line. Fewer than 1 hop counts as one.
    const float hop = glm::fract(time * static_cast<float>(std::max(hops, 1)));
    return glm::mix(from, to, timeline.Eased(time)) + Axis::Up * (4 * height * hop * (1 - hop));
  };
}

/// How much of the punch is left where swing `index` of `count` ends.
float GetSwingEnd(int index, int count, float elasticity) {
  // Before the first swing and from the last one on nothing is left, so a punch starts and ends at
  // rest. With 4 swings and an elasticity of 0.5 the ends are 1, -0.375, 0.5 and 0.
  if (index < 0 || index >= count - 1) return 0;
  const float strength = 1 - static_cast<float>(index) / static_cast<float>(count);
  return index % 2 == 0 ? strength : -strength * elasticity;
}

}  // namespace

Tween Move(Transform& target, Vec3 to, float seconds) {
  return StartStraight(target, Detail::Path::Position, to, seconds);
}

Tween LocalMove(Transform& target, Vec3 to, float seconds) {
  return StartStraight(target, Detail::Path::LocalPosition, to, seconds);
}

Tween MoveBy(Transform& target, Vec3 offset, float seconds) {
  // The end depends on the start, which is not known until the tween first runs, so this cannot be
  // a straight timeline with its `to` set up front.
  return DrivePosition(target, seconds, [offset](const Timeline& timeline, Vec3 from, float time) {
    return from + offset * timeline.Eased(time);
  });
}

Tween MoveY(Transform& target, float to, float seconds) {
  return Value(
      target, [&target] { return target.GetPosition().y; }, to, seconds,
      [&target](float y) {
        // Read afresh on every frame, so that whatever else moves the target along x and z keeps
        // its effect.
        const Vec3 position = target.GetPosition();
        target.SetPosition({position.x, y, position.z});
      });
}

Tween Rotate(Transform& target, Vec3 degrees, float seconds) {
  return Drive<&Transform::GetRotation, &Transform::SetRotation>(target, seconds, TurnTo(degrees));
}

Tween LocalRotate(Transform& target, Vec3 degrees, float seconds) {
  return DriveLocalRotation(target, seconds, TurnTo(degrees));
}

Tween RotateBy(Transform& target, Vec3 degrees, float seconds) {
  return DriveLocalRotation(target, seconds,
                            [degrees](const Timeline& timeline, Quat from, float time) {
                              // Scales the angles rather than blending two rotations, so turns
                              // beyond a full one are kept: 720 degrees is at 360 when the eased
                              // time is 0.5. Multiplying on the right turns about the target's own
                              // axes.
                              return from * FromEuler(degrees * timeline.Eased(time));
                            });
}

Tween Scale(Transform& target, Vec3 to, float seconds) {
  return StartStraight(target, Detail::Path::LocalScale, to, seconds);
}

Tween ScaleY(Transform& target, float to, float seconds) {
  return Value(
      target, [&target] { return target.GetLocalScale().y; }, to, seconds,
      [&target](float y) {
        // As in `MoveY`, the other two axes are left to whatever else changes them.
        const Vec3 scale = target.GetLocalScale();
        target.SetLocalScale({scale.x, y, scale.z});
      });
}

Tween Jump(Transform& target, Vec3 to, float height, int hops, float seconds) {
  return DrivePosition(target, seconds, HopTo(to, height, hops));
}

Tween LocalJump(Transform& target, Vec3 to, float height, int hops, float seconds) {
  return DriveLocalPosition(target, seconds, HopTo(to, height, hops));
}

Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // `vibrato` counts swings per second: 10 over 0.5 seconds makes 5. At least 2 are needed, since
  // the last swing ends at 0 and a single one would show no punch.
  const int swings = std::max(2, SaturateToInt(static_cast<float>(vibrato) * seconds));
  return DriveScale(target, seconds, [=](const Timeline& timeline, Vec3 from, float time) {
    const float swingsDone = time * static_cast<float>(swings);
    const int swing = SaturateToInt(swingsDone);
    // Each swing runs from the end of the one before to its own, and is eased by itself. With 5
    // swings, time 0.25 is a quarter into swing 1. At time 1 both ends are 0, which gives back the
    // start scale.
    return from + punch * glm::mix(GetSwingEnd(swing - 1, swings, elasticity),
                                   GetSwingEnd(swing, swings, elasticity),
                                   timeline.Eased(glm::fract(swingsDone)));
  });
}

Tween Value(const Object& target, std::function<float()> read, float to, float seconds,
            std::function<void(float)> write) {
  return Start(target, seconds, std::move(read),
               [to, write = std::move(write)](const Timeline& timeline, float from, float time) {
                 // `mix` gives exactly `to` at the end, so the last value written is not off by
                 // rounding.
                 write(glm::mix(from, to, timeline.Eased(time)));
               });
}

Tween Value(const Object& target, float from, float to, float seconds,
            std::function<void(float)> write) {
  // The given start takes the place of a reading, so the target's present value plays no part.
  return Value(target, [from] { return from; }, to, seconds, std::move(write));
}

// Only marks the tweens; the tween system drops them in its next update. A tween inside a sequence
// is passed over here and in the two functions below, as the sequence drives it.
void KillAll(const Object& target) { TweenSystem::Current().ForEachOf(target, &Timeline::Kill); }

// Completion steps run before this returns. Tweens that they start are not completed too, because
// the count is taken beforehand.
void CompleteAll(const Object& target) {
  TweenSystem::Current().ForEachOf(target, &Timeline::Complete);
}

void PauseAll(const Object& target) { TweenSystem::Current().ForEachOf(target, &Timeline::Pause); }

}  // namespace Runtime::Tweens
