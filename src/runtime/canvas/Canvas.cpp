/*
 * Registers the canvas while it is enabled and fits an outermost one to the screen, on enabling
 * and again when `CanvasSystem` sees a new screen size.
 */
#include "runtime/canvas/Canvas.h"

#include <algorithm>

#include "runtime/canvas/CanvasRect.h"
#include "runtime/canvas/CanvasSystem.h"
#include "runtime/core/Screen.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Field("sortingOrder", &Canvas::sortingOrder).Field("referenceSize", &Canvas::referenceSize);
}

void Canvas::OnEnable() {
  CanvasSystem::Current().Add(*this);
  FitToScreen();
}

void Canvas::OnDisable() { CanvasSystem::Current().Remove(*this); }

void Canvas::FitToScreen() {
  Transform& transform = GetTransform();
  const Ref<Transform> parent = transform.GetParent();
  if (parent && parent->GetComponentInParents<Canvas>(Inactive::Include)) return;

  Ref<CanvasRect> rect = GetComponent<CanvasRect>();
  if (!rect) rect = GetSceneObject().AddComponent<CanvasRect>();

  const Vec2 screen = glm::max(Screen::Current().GetSize(), 1.f);
  const Vec2 ratio = screen / glm::max(referenceSize, 1.f);
  // The smaller ratio lets both sides fit: 1080 x 2400 pixels over 540 x 960 gives 2 and 2.5, so
  // the scale is 2 and the rectangle 540 x 1200 units.
  const float pixelsPerUnit = std::min(ratio.x, ratio.y);
  transform.SetPosition(Vec3(screen * rect->GetPivot(), 0));
  transform.SetLocalScale(Vec3(pixelsPerUnit));
  rect->SetSize(screen / pixelsPerUnit);
}

}  // namespace Runtime
