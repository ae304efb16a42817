#pragma once

#include <functional>

#include "runtime/core/Math.h"
#include "runtime/tween/Tween.h"

namespace Runtime {
class Transform;
}

/// Starts tweens, and reaches the running ones by their target: the first argument they were made
/// with. Positions and rotations are in world space unless the name says local.
namespace Runtime::Tweens {

Tween Move(Transform& target, Vec3 to, float seconds);
Tween LocalMove(Transform& target, Vec3 to, float seconds);
Tween MoveBy(Transform& target, Vec3 offset, float seconds);
/// Changes the height only.
Tween MoveY(Transform& target, float to, float seconds);

/// Turns to the Euler angles by the shortest way.
Tween Rotate(Transform& target, Vec3 degrees, float seconds);
Tween LocalRotate(Transform& target, Vec3 degrees, float seconds);
/// Turns through the whole of the Euler angles, about the target's own axes.
Tween RotateBy(Transform& target, Vec3 degrees, float seconds);

Tween Scale(Transform& target, Vec3 to, float seconds);
/// Changes the height scale only.
Tween ScaleY(Transform& target, float to, float seconds);

/// Travels to `to` in `hops` arcs, each `height` above the straight line. The ease paces the
/// travel; the arcs keep time.
Tween Jump(Transform& target, Vec3 to, float height, int hops, float seconds);
Tween LocalJump(Transform& target, Vec3 to, float height, int hops, float seconds);

/// Swells the scale by `punch`, then swings ever less around where it began and ends there.
/// `vibrato` is in swings a second, with at least two in all. `elasticity`, from 0 to 1, is how far
/// the back swings pass below the start. The ease applies to each swing.
Tween PunchScale(Transform& target, Vec3 punch, float seconds, int vibrato = 10,
                 float elasticity = 1);

/// Runs a number from what `read` gives when the tween first runs to `to`, through `write`.
Tween Value(const Object& target, std::function<float()> read, float to, float seconds,
            std::function<void(float)> write);
Tween Value(const Object& target, float from, float to, float seconds,
            std::function<void(float)> write);

/// Fades anything that has `GetAlpha` and `SetAlpha`.
template <class Target>
Tween Fade(Target& target, float to, float seconds) {
  return Value(
      target, [&target] { return target.GetAlpha(); }, to, seconds,
      [&target](float alpha) { target.SetAlpha(alpha); });
}

void KillAll(const Object& target);
void CompleteAll(const Object& target);
void PauseAll(const Object& target);

}  // namespace Runtime::Tweens
