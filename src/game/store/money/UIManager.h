#pragma once

#include "game/store/StoreComponent.h"

namespace Runtime {
class Label;
}

namespace Kovenza::Casaloft::Engine {

class PresentationConfig;

/// Shows the player's money on the HUD.
class UIManager : public StoreComponent {
 public:
  static void Describe(Runtime::TypeBuilder<UIManager>& type);

  PresentationConfig& GetPresentationConfig();
  void UpdateMoney();

  Runtime::Ref<Runtime::Label> MoneyText;

 protected:
  void OnCreate() override { UpdateMoney(); }
  void OnEnable() override { UpdateMoney(); }
  void RegisterEventHandlers() override;

 private:
  Runtime::Ref<PresentationConfig> presentationConfig;
};

/// Two numbers for a screen to show.
class PresentationEvent : public StoreComponent {
 public:
  float SettingValue = 0;
  float ReferenceValue = 0;
};

}  // namespace Kovenza::Casaloft::Engine
