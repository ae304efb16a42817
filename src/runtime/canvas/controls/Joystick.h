#pragma once

#include "runtime/canvas/controls/Control.h"

namespace Runtime {

/// An on-screen stick that is fully pushed at the rim of the circle inside its rectangle.
class Joystick : public Control {
 public:
  static void Describe(TypeBuilder<Joystick>& type);

  /// From -1 (left) to 1; 0 at rest.
  float GetHorizontal() const { return _value.x; }
  /// From -1 (down) to 1; 0 at rest.
  float GetVertical() const { return _value.y; }

  Color GetTint() const override { return Colors::White; }

 protected:
  bool IsDraggable() const override { return true; }
  void OnPress(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;
  void OnRelease() override { Push({}); }

 private:
  void Push(Vec2 value);

  Ref<Transform> _handle;
  Vec2 _value;
};

}  // namespace Runtime
