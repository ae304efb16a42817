#pragma once

#include "config/assets/KovSwitchConfigs.h"
#include "ui/menu/KovMenuPanelViewBase.h"
#include "ui/menu/settings/KovGameSettingsMenuItemButtonView.h"
#include "ui/views/KovButtonViewBase.h"

namespace Kovenza::Engine::Presentation::View::Menu::Game::Settings {

/// The work of a panel with switches for sound and vibration, and a close button. Any of the three
/// may be missing. The switches are read when the panel first opens and after each of their clicks.
class KovGameSettingsMenuComponent : public KovMenuPanelComponent {
 public:
  using KovAudioConfig = Data::Configuration::CustomAsset::Model::KovAudioConfig;
  using KovVibrationConfig = Data::Configuration::CustomAsset::Model::KovVibrationConfig;

  static void Describe(Runtime::TypeBuilder<KovGameSettingsMenuComponent>& type);

  virtual Runtime::Ref<KovAudioConfig> GetAudioConfig();
  virtual Runtime::Ref<KovVibrationConfig> GetVibrationConfig();

  Runtime::Ref<Runtime::Button> CloseButton;
  Runtime::Ref<KovGameSettingsMenuItemButtonView> AudioView;
  Runtime::Ref<KovGameSettingsMenuItemButtonView> VibrationView;

 protected:
  void OnStart() override;
  virtual void RegisterEventHandlers();

 private:
  /// A click on `button` pulses `target`, and `action` runs once the pulse is over.
  void ActAfterPulse(Runtime::Button& button, const Runtime::Ref<Runtime::Component>& target,
                     std::function<void()> action);

  Runtime::Ref<KovAudioConfig> _audioConfig;
  Runtime::Ref<KovVibrationConfig> _vibrationConfig;
};

template <class TInstance, class TConcrete = TInstance>
using KovGameSettingsMenuViewBase = KovMenuView<TInstance, TConcrete, KovGameSettingsMenuComponent>;

class KovGameSettingsMenuView : public KovGameSettingsMenuViewBase<KovGameSettingsMenuView> {};

/// Opens the scene's `KovGameSettingsMenuView`.
class KovGameSettingsMenuButtonView : public KovButtonViewBase {
 protected:
  void HandleOnClick() override;
};

}  // namespace Kovenza::Engine::Presentation::View::Menu::Game::Settings
