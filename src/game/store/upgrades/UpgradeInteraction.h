#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {
class ParticleSystem;
}

namespace Kovenza::Casaloft::Engine {

/// The upgrade station: opens the panel for a player who lingers in it, and closes it behind them.
class UpgradeInteraction : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<UpgradeInteraction>& type);

 protected:
  void OnStart() override { ClosePanel(); }
  void OnFrame() override;
  void OnTriggerEnter(Runtime::Collider& other) override;
  void OnTriggerExit(Runtime::Collider& other) override;

 private:
  void OpenPanel();
  void ClosePanel();

  float countdownTime = 2;  ///< Seconds.
  Runtime::Ref<Runtime::SceneObject> UpgradeUI;
  Runtime::Ref<Runtime::ParticleSystem> ps;

  bool isInInteraction = false;  ///< While the countdown runs.
  float timer = 0;
};

}  // namespace Kovenza::Casaloft::Engine
