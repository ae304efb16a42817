#pragma once

#include "runtime/core/Subscription.h"
#include "runtime/scene/Component.h"
#include "ui/views/KovPressPulse.h"

namespace Runtime {
class Button;
}

namespace Kovenza::Engine::Presentation::View {

/// Makes the button on its object pulse when clicked, and acts once the pulse is over.
class KovButtonViewBase : public Runtime::Component {
 protected:
  void OnCreate() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers();

  /// The button's action.
  virtual void HandleOnClick() = 0;
  /// A click during the pulse of an earlier one takes its place.
  virtual void HandleOnClickWithAnimation();

  Runtime::Ref<Runtime::Button> Button;

 private:
  Runtime::Subscription _click;
  KovPressPulse _pulse;
};

}  // namespace Kovenza::Engine::Presentation::View
