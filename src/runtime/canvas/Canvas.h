#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {

/// Draws the elements below it over the scene, parents first and children in order.
///
/// The outermost canvas covers the screen: it sets its transform and its `CanvasRect` (added when
/// missing) so that `referenceSize` just fits. One inside another only changes the drawing order.
class Canvas : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  /// Higher is drawn later, and is hit first. Equals go in the order they were enabled.
  int sortingOrder = 0;
  Vec2 referenceSize{540, 960};  ///< Canvas units.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasSystem;

  void FitToScreen();
};

}  // namespace Runtime
