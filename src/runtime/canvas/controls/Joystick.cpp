/*
 * Turns a touch into a stick value by measuring it from the rim's centre in screen pixels. Each
 * change goes through `Push`, which also moves the handle to match.
 */
#include "runtime/canvas/controls/Joystick.h"

#include <algorithm>

#include "runtime/canvas/CanvasRect.h"
#include "runtime/input/Input.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

/// Screen pixels.
struct Circle {
  Vec2 center;
  float radius = 0;
};

Circle GetRim(const Joystick& joystick) {
  const Rect bounds = joystick.GetComponent<CanvasRect>()->GetScreenBounds();
  return {bounds.GetMin() + bounds.GetSize() / 2.f, std::min(bounds.width, bounds.height) / 2};
}

}  // namespace

void Joystick::Describe(TypeBuilder<Joystick>& type) {
  type.Base<Control>().Field("handle", &Joystick::_handle);
}

void Joystick::OnDrag(const Touch& touch) {
  const Circle rim = GetRim(*this);
  // With a radius of 50, a finger 30 pixels to the right gives 0.6 and one 200 away gives 1.
  if (rim.radius > 0) Push(ClampLength((touch.position - rim.center) / rim.radius, 1));
}

void Joystick::Push(Vec2 value) {
  _value = value;
  const Circle rim = GetRim(*this);
  if (_handle) _handle->SetPosition(Vec3(rim.center + value * rim.radius, 0));
}

}  // namespace Runtime
