/*
 * Holds a popup over its source on screen and keeps its size in proportion to the screen. OnCreate
 * measures the share of the screen's height that the popup takes at its own scale. Each
 * OnLateFrame compares this with the share it would take now at scale 1 and derives the local
 * scale from the two. While there is no source, position and scale stay as they are.
 */
#include "ui/popup/KovPopupSourceFollower.h"

#include <algorithm>

#include "runtime/canvas/CanvasRect.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Screen.h"
#include "runtime/graphics/Camera.h"
#include "runtime/scene/Transform.h"
#include "ui/popup/KovPopupBase.h"

namespace Kovenza::Engine::Popup {
namespace {

/// The share of the screen's height that `rect` would take at a local scale of 1.
float GetUnscaledShare(const Runtime::CanvasRect& rect) {
  const Runtime::Ref<Runtime::Transform> parent = rect.GetTransform().GetParent();
  const float pixels = rect.GetSize().y * (parent ? parent->GetScale().y : 1);
  return pixels / static_cast<float>(std::max(Runtime::Screen::Current().height, 1));
}

}  // namespace

void KovPopupSourceFollower::Describe(Runtime::TypeBuilder<KovPopupSourceFollower>& type) {
  type.Field("sourceOffset", &KovPopupSourceFollower::SourceOffset)
      .Field("screenOffset", &KovPopupSourceFollower::ScreenOffset)
      .Field("scaleFactor", &KovPopupSourceFollower::ScaleFactor)
      .Field("cam", &KovPopupSourceFollower::_cam);
}

Runtime::Ref<Runtime::Camera> KovPopupSourceFollower::GetCamera() {
  return Runtime::FindOnce(_cam, [] { return Runtime::Camera::GetMain(); });
}

void KovPopupSourceFollower::OnCreate() {
  _popup = GetComponent<IKovPopup>();
  _rectTransform = GetComponent<Runtime::CanvasRect>();
  // The popup's own scale is multiplied in here because GetUnscaledShare leaves it out.
  _heightToScreenHeightRatio = GetUnscaledShare(*_rectTransform) * GetTransform().GetLocalScale().y;
}

void KovPopupSourceFollower::OnLateFrame() {
  const auto source = _popup ? _popup->GetSource().GetValueTransform() : nullptr;
  if (!source) return;

  // A popup 200 pixels high on a screen of 1000 has a ratio of 0.2. At a height of 2000 the share
  // is 0.1, so a factor of 0.5 gives a scale of 1. The check avoids a division by zero.
  if (const float share = GetUnscaledShare(*_rectTransform); share > 0) {
    GetTransform().SetLocalScale(Runtime::Vec3(ScaleFactor * _heightToScreenHeightRatio / share));
  }
  GetTransform().SetPosition(GetCamera()->WorldToScreenPoint(source->GetPosition() + SourceOffset) +
                             ScreenOffset);
}

}  // namespace Kovenza::Engine::Popup
