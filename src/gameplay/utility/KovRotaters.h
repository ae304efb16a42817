#pragma once

#include "runtime/core/Math.h"
#include "runtime/scene/Component.h"

namespace Kovenza::Engine {

/// Spins its object by a fixed angle in every frame, however long the frame is.
class KovContinuousRotater : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovContinuousRotater>& type);

  float Angle = 5;                              ///< Degrees per frame.
  Runtime::Vec3 Axis = Runtime::Axis::Forward;  ///< In local space.

 protected:
  void OnFrame() override;
};

/// Spins its object about the direction it faces, as for the pattern of a light.
class KovContinuousBlobLightProjector : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovContinuousBlobLightProjector>& type);

  /// Degrees per second.
  virtual float GetSpeed() const { return _speed; }
  virtual void SetSpeed(float speed) { _speed = speed; }

 protected:
  void OnFrame() override;

 private:
  float _speed = 10;
};

}  // namespace Kovenza::Engine
