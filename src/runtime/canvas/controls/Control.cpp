/*
 * Works out from a control's own state and the canvas groups around it whether it takes input, and
 * which tint shows that state.
 */
#include "runtime/canvas/controls/Control.h"

#include "runtime/canvas/CanvasGroup.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

constexpr Color PressedTint{0.85f, 0.85f, 0.85f, 1};
constexpr Color LockedTint{0.8f, 0.8f, 0.8f, 0.55f};

}  // namespace

void Control::Describe(TypeBuilder<Control>& type) {
  type.Field("isInteractable", &Control::isInteractable);
}

bool Control::AcceptsInput() const {
  for (Ref<Transform> object = GetTransform(); object; object = object->GetParent()) {
    const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->isInteractable) return false;
  }
  return isInteractable && IsActiveAndEnabled();
}

// Looks at the control's own flag only, so a canvas group that refuses input does not change the
// tint.
Color Control::GetTint() const {
  if (!isInteractable) return LockedTint;
  return _isPressed ? PressedTint : Colors::White;
}

}  // namespace Runtime
