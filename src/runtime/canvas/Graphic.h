#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {

class Painter;

/// Something visible that fills the `CanvasRect` of its object.
class Graphic : public Component {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  /// `rect` is in the local space that `painter` is set up for.
  virtual void Paint(Painter& painter, Rect rect) = 0;

  /// Whether touches on the rectangle stop here.
  bool isRaycastTarget = true;
};

}  // namespace Runtime
