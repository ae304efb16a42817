#include "ui/menu/settings/KovGameSettingsMenuView.h"

#include "config/services/KovCustomAssetConfigLocator.h"
#include "runtime/canvas/controls/Button.h"
#include "ui/views/KovPressPulse.h"

namespace Kovenza::Engine::Presentation::View::Menu::Game::Settings {
namespace {

using Data::Configuration::CustomAsset::KovCustomAssetConfigLocator;
using Data::Configuration::CustomAsset::Model::KovSwitchConfigBase;

template <class Config>
Runtime::Ref<Config> Locate(Runtime::Ref<Config>& cached) {
  if (!cached) cached = KovCustomAssetConfigLocator::GetInstance()->Get<Config>();
  return cached;
}

void Flip(KovSwitchConfigBase& config, KovGameSettingsMenuItemButtonView& item) {
  config.IsEnabled.Set(!config.IsEnabled.Get());
  item.SetOn(config.IsEnabled.Get());
}

}  // namespace

void KovGameSettingsMenuComponent::Describe(
    Runtime::TypeBuilder<KovGameSettingsMenuComponent>& type) {
  type.Base<KovMenuPanelComponent>()
      .Field("CloseButton", &KovGameSettingsMenuComponent::CloseButton)
      .Field("AudioView", &KovGameSettingsMenuComponent::AudioView)
      .Field("VibrationView", &KovGameSettingsMenuComponent::VibrationView);
}

auto KovGameSettingsMenuComponent::GetAudioConfig() -> Runtime::Ref<KovAudioConfig> {
  return Locate(_audioConfig);
}

auto KovGameSettingsMenuComponent::GetVibrationConfig() -> Runtime::Ref<KovVibrationConfig> {
  return Locate(_vibrationConfig);
}

void KovGameSettingsMenuComponent::OnStart() {
  if (AudioView) AudioView->SetOn(GetAudioConfig()->IsEnabled.Get());
  if (VibrationView) VibrationView->SetOn(GetVibrationConfig()->IsEnabled.Get());
  RegisterEventHandlers();
}

void KovGameSettingsMenuComponent::RegisterEventHandlers() {
  if (AudioView) {
    ActAfterPulse(*AudioView->Button, AudioView, [this] { Flip(*GetAudioConfig(), *AudioView); });
  }
  if (CloseButton) ActAfterPulse(*CloseButton, CloseButton, [this] { Hide(); });
  if (VibrationView) {
    ActAfterPulse(*VibrationView->Button, VibrationView,
                  [this] { Flip(*GetVibrationConfig(), *VibrationView); });
  }
}

void KovGameSettingsMenuComponent::ActAfterPulse(Runtime::Button& button,
                                                 const Runtime::Ref<Runtime::Component>& target,
                                                 std::function<void()> action) {
  // Each click acts after its own pulse, so a quick second click does not replace the first.
  button.Clicked.Subscribe(
      this, [this, target, action = std::move(action), pulse = std::make_shared<KovPressPulse>()] {
        pulse->Start(target->GetTransform(), false).OnComplete(this, action);
      });
}

void KovGameSettingsMenuButtonView::HandleOnClick() {
  KovGameSettingsMenuView::GetInstance()->Show();
}

}  // namespace Kovenza::Engine::Presentation::View::Menu::Game::Settings
