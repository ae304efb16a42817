#pragma once

#include "runtime/core/Math.h"
#include "runtime/scene/Component.h"

namespace Runtime {

/// A point of view. The enabled one of the highest priority is live and drives the main camera; the
/// live one stays so among equals.
class VirtualCamera : public Component {
 public:
  static void Describe(TypeBuilder<VirtualCamera>& type);

  /// Empty when none is enabled.
  static Ref<VirtualCamera> GetLive();

  /// Moves every virtual camera after its target, then the main camera after the live one.
  static void UpdateAll();

  int priority = 10;
  float fieldOfView = 60;
  float blendSeconds = 0.6f;  ///< That the main camera takes to come here from another.

  Ref<Transform> follow;  ///< Optional: keeps this object at `followOffset` from it.
  Vec3 followOffset;      ///< World space.
  float followSeconds = 0.15f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();

  Vec3 _velocity;
  bool _hasCaughtUp = false;
};

/// Shakes the view of the virtual camera on the same object with Perlin noise.
class CameraNoise : public Component {
 public:
  static void Describe(TypeBuilder<CameraNoise>& type);

  /// Lets `seconds` pass and moves a view by the noise.
  void Shake(Vec3& position, Quat& rotation, float seconds);

  float amplitudeGain = 0;
  float frequencyGain = 0;

  // The noise at gains of 1.
  float distance = 0.15f;
  float degrees = 1;
  float hertz = 6;

 private:
  float _phase = 0;
};

}  // namespace Runtime
