#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {
class Camera;
class CanvasRect;
}  // namespace Runtime

namespace Kovenza::Engine::Popup {

class IKovPopup;

class IKovPopupSourceFollower {
 public:
  virtual ~IKovPopupSourceFollower() = default;
};

/// Keeps the popup on its object over the popup's source, at a steady share of the screen's height.
class KovPopupSourceFollower : public Runtime::Component, public virtual IKovPopupSourceFollower {
 public:
  static void Describe(Runtime::TypeBuilder<KovPopupSourceFollower>& type);

  /// The main camera, unless another was set.
  virtual Runtime::Ref<Runtime::Camera> GetCamera();
  virtual void SetCamera(const Runtime::Ref<Runtime::Camera>& camera) { _cam = camera; }

  Runtime::Vec3 SourceOffset{1, 3, 0};  ///< World units.
  Runtime::Vec3 ScreenOffset;           ///< Pixels.
  float ScaleFactor = 0.5f;             ///< Of the size the popup was created with.

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Runtime::Ref<Runtime::Camera> _cam;
  float _heightToScreenHeightRatio = 0;
  Runtime::Ref<IKovPopup> _popup;
  Runtime::Ref<Runtime::CanvasRect> _rectTransform;
};

}  // namespace Kovenza::Engine::Popup
