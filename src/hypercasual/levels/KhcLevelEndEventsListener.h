#pragma once

#include "hypercasual/levels/KhcLevelEvents.h"
#include "hypercasual/levels/KhcLevelLoadService.h"

namespace Kovenza::HyperCasual::Engine::Level {

/// Ends a level that is won or lost, and hands the player's choice on the end screen to the level
/// load service, whose scene object it shares.
class KhcLevelEndEventsListener : public Runtime::Component, public virtual IKovConstructible {
 public:
  /// Takes the level load service.
  void Construct(const KovDependencies& deps) override;

  Runtime::Ref<IKhcLevelLoadService> LevelLoadService;

 protected:
  void OnStart() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() {}

  virtual void HandleOnFailLevelEvent(const KhcLevelEvents::OnFail& event);
  virtual void HandleOnLoadNextLevelEvent(const KhcLevelEvents::OnLoadNext& event);
  virtual void HandleOnRestartLevelEvent(const KhcLevelEvents::OnRestart& event);
  virtual void HandleOnSuccessLevelEvent(const KhcLevelEvents::OnSuccess& event);
};

}  // namespace Kovenza::HyperCasual::Engine::Level
