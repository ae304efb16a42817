#pragma once

#include "hypercasual/levels/KhcLevelEvents.h"
#include "hypercasual/views/KhcBaseView.h"

namespace Runtime {
class Button;
}

namespace Kovenza::HyperCasual::Engine::Views {

/// The screen after a level. It must begin active: it subscribes and hides when it starts, and goes
/// on listening while it is inactive.
class KhcEndLevelViewBase : public KhcBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KhcEndLevelViewBase>& type);

  /// Shows after `delay` of game time, or after the default delay.
  virtual void ShowWithDelay(Level::KhcLevelEventBase::Delay delay);

  float DefaultShowViewDelaySeconds = 0.75f;
  /// Either may be empty.
  Runtime::Ref<Runtime::Button> NextButton;
  Runtime::Ref<Runtime::Button> RestartButton;

 protected:
  KhcEndLevelViewBase() = default;

  void OnStart() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers();
  virtual void HandleOnNextButtonClick() {}
  virtual void HandleOnRestartButtonClick() {}

  /// Each hides the screen and publishes the player's choice.
  void ChooseNext();
  void ChooseRestart();
};

/// Shows after `OnSuccess`, and sets off the scene's `KovEffectsPlayer` if there is one.
class KhcSuccessLevelView : public KhcEndLevelViewBase {
 protected:
  void RegisterEventHandlers() override;
  void HandleOnNextButtonClick() override { ChooseNext(); }
  void HandleOnRestartButtonClick() override { ChooseRestart(); }
  virtual void HandleOnSuccessLevelEvent(const Level::KhcLevelEvents::OnSuccess& event);
};

/// Shows after `OnFail`.
class KhcFailLevelView : public KhcEndLevelViewBase {
 protected:
  void RegisterEventHandlers() override;
  void HandleOnNextButtonClick() override { ChooseNext(); }
  void HandleOnRestartButtonClick() override { ChooseRestart(); }
  virtual void HandleOnFailLevelEvent(const Level::KhcLevelEvents::OnFail& event);
};

}  // namespace Kovenza::HyperCasual::Engine::Views
