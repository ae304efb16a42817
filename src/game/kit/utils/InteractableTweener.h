#pragma once

#include "runtime/scene/Component.h"
#include "runtime/tween/Tween.h"

namespace Stackyard {

/// Makes its object spin and bob for as long as it is enabled.
class InteractableTweener : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<InteractableTweener>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Runtime::Ease _tweenRotateEase = Runtime::Ease::OutQuad;
  Runtime::Ease _tweenMoveEase = Runtime::Ease::OutQuad;
  Runtime::Tween _moveTween;
  Runtime::Tween _rotateTween;
};

}  // namespace Stackyard
