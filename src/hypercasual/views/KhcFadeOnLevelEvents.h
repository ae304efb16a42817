#pragma once

#include "hypercasual/levels/KhcLevelEvents.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class CanvasGroup;
}

namespace Kovenza::HyperCasual::Engine::Views {

/// The HUD of one level: it fades in when the level starts, and out when it ends, after which its
/// object stays inactive.
class KhcFadeOnLevelEvents : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KhcFadeOnLevelEvents>& type);

 protected:
  void OnCreate() override { RegisterEventHandlers(); }
  void OnStart() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers();
  virtual void HandleOnStart(const Level::KhcLevelEvents::OnStart& event);
  virtual void HandleOnEnd(const Level::KhcLevelEvents::OnEnd& event);

 private:
  /// The one that content names, else the one on its object.
  Runtime::CanvasGroup& GetCanvasGroup();

  Runtime::Ref<Runtime::CanvasGroup> _canvasGroup;
};

}  // namespace Kovenza::HyperCasual::Engine::Views
