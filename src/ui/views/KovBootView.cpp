/*
 * Lifts its canvas above the highest sorting order it finds and makes its group opaque, so that it
 * hides what lies beneath and takes the touches. OnCreate turns the cover on and OnDestroy turns
 * it off, both without the fades of the base view.
 */
#include "ui/views/KovBootView.h"

#include <algorithm>

#include "foundation/extensions/KovComponentExt.h"
#include "runtime/canvas/Canvas.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/core/FindOnce.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Engine::Presentation::View {

void KovBootView::Describe(Runtime::TypeBuilder<KovBootView>& type) {
  type.Base<KovBaseView>().Field("canvas", &KovBootView::_canvas);
}

Runtime::Canvas& KovBootView::GetCanvas() {
  return *Runtime::FindOnce(_canvas, [this] {
    return Extensions::KovComponentExt::GetOrAddComponent<Runtime::Canvas>(*this);
  });
}

void KovBootView::OnCreate() {
  int highest = GetCanvas().sortingOrder;
  for (const auto& canvas : Runtime::FindAll<Runtime::Canvas>()) {
    highest = std::max(highest, canvas->sortingOrder);
  }
  // The sum is a double, so the highest int cannot overflow; it stays at the top value instead.
  GetCanvas().sortingOrder = Runtime::SaturateToInt(highest + 1.0);
  SetCovering(true);
}

void KovBootView::OnDestroy() { SetCovering(false); }

void KovBootView::SetCovering(bool isCovering) {
  Runtime::CanvasGroup& group = GetCanvasGroup();
  group.SetAlpha(isCovering ? 1 : 0);
  group.blocksRaycasts = isCovering;
  group.isInteractable = isCovering;
}

}  // namespace Kovenza::Engine::Presentation::View
