/*
 * Turns world positions into screen pixels and back, and builds the matrix that drawing and
 * culling use. The pixel conversions share one focal length, derived from the screen's height and
 * the vertical field of view. Enabled cameras stand in a roster, where the main one is looked up
 * anew at each call.
 */
#include "runtime/graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "runtime/core/Screen.h"
#include "runtime/graphics/Geometry.h"
#include "runtime/graphics/Roster.h"
#include "runtime/scene/Transform.h"

namespace Runtime {

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView).Range(1, 179);
  type.Field("nearDistance", &Camera::nearDistance).Range(0.01f, 100);
  type.Field("farDistance", &Camera::farDistance).Range(1, 100'000);
  type.Field("backgroundColor", &Camera::backgroundColor);
}

Ref<Camera> Camera::GetMain() {
  const std::span cameras = Roster<Camera>::GetMembers();
  for (Camera* camera : cameras) {
    if (camera->HasTag("MainCamera")) return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Transform& transform = GetTransform();
  const Vec3 seen = Inverse(transform.GetRotation()) * (point - transform.GetPosition());
  // A negative depth mirrors the offset, so check z before using x and y. Depth 0 gives the
  // screen's centre.
  const Vec2 offset = seen.z == 0 ? Vec2() : Vec2(seen) * (GetFocalPixels() / seen.z);
  return {Screen::Current().GetSize() * 0.5f + offset, seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
  const Transform& transform = GetTransform();
  const Vec2 offset = (pixels - Screen::Current().GetSize() * 0.5f) / GetFocalPixels();
  // One unit deep along the forward axis, so `nearDistance` times this ends on the near plane,
  // also toward the screen's edges.
  const Vec3 perDistance = transform.GetRotation() * Vec3(offset, 1);
  return {transform.GetPosition() + perDistance * nearDistance, glm::normalize(perDistance)};
}

Mat4 Camera::GetViewProjection() const {
  const Transform& transform = GetTransform();
  const Vec2 size = Screen::Current().GetSize();
  const Quat turn = Inverse(transform.GetRotation());
  return glm::perspective(glm::radians(fieldOfView), size.x / size.y, nearDistance, farDistance) *
         Compose(turn * -transform.GetPosition(), turn, Vec3(1));
}

void Camera::OnEnable() { Roster<Camera>::Add(*this); }

void Camera::OnDisable() { Roster<Camera>::Remove(*this); }

// A screen 1080 pixels high at 60 degrees gives 540 / 0.577, about 935: 1 unit at distance 10
// spans some 94 pixels.
float Camera::GetFocalPixels() const {
  return Screen::Current().GetSize().y / (2 * std::tan(glm::radians(fieldOfView) / 2));
}

}  // namespace Runtime
