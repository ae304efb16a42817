#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {

struct Touch;

/// The base of everything on a canvas that reacts to a touch. It takes the touches that begin on
/// its own rectangle or on a graphic below it, and follows each to its end.
class Control : public Component {
 public:
  static void Describe(TypeBuilder<Control>& type);

  /// Whether it is live, `isInteractable`, and inside no canvas group that is not.
  bool AcceptsInput() const;
  /// Multiplies the colours of its object and everything below.
  virtual Color GetTint() const;
  /// Whether what lies below shows only inside its rectangle.
  virtual bool ClipsChildren() const { return false; }

  bool isInteractable = true;

 protected:
  /// A control that drags takes over a touch from the controls inside it once the finger travels.
  virtual bool IsDraggable() const { return false; }

  virtual void OnPress(const Touch& /*touch*/) {}
  virtual void OnDrag(const Touch& /*touch*/) {}
  /// Follows every press, however the touch is lost.
  virtual void OnRelease() {}
  /// After the release of a touch that also ended on this control.
  virtual void OnClick() {}

 private:
  friend class PointerRouter;

  bool _isPressed = false;
};

}  // namespace Runtime
