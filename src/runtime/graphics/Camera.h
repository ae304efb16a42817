#pragma once

#include "runtime/core/Math.h"
#include "runtime/scene/Component.h"

namespace Runtime {

/// Looks along its object's forward direction, in perspective, and fills the screen.
class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  /// The camera that draws: the first enabled one tagged "MainCamera", else the first enabled one.
  /// Empty when there is none.
  static Ref<Camera> GetMain();

  /// Screen pixels in x and y; z is the distance in front of the camera, negative behind it.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  /// From the near plane, through a screen position.
  Ray ScreenPointToRay(Vec2 pixels) const;

  /// From world space to clip space.
  Mat4 GetViewProjection() const;

  float fieldOfView = 60;  ///< Vertical.
  float nearDistance = 0.3f;
  float farDistance = 200;
  Color backgroundColor{0.62f, 0.82f, 0.95f, 1};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float GetFocalPixels() const;
};

}  // namespace Runtime
