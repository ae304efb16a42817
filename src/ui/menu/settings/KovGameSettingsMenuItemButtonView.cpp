#include "ui/menu/settings/KovGameSettingsMenuItemButtonView.h"

#include "runtime/canvas/Image.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/graphics/Texture.h"

namespace Kovenza::Engine::Presentation::View::Menu::Game::Settings {

void KovGameSettingsMenuItemButtonView::Describe(
    Runtime::TypeBuilder<KovGameSettingsMenuItemButtonView>& type) {
  type.Field("Button", &KovGameSettingsMenuItemButtonView::Button)
      .Field("IsOnSprite", &KovGameSettingsMenuItemButtonView::IsOnSprite)
      .Field("IsOffSprite", &KovGameSettingsMenuItemButtonView::IsOffSprite);
}

bool KovGameSettingsMenuItemButtonView::IsOn() const {
  return Button->GetImage()->sprite == IsOnSprite;
}

void KovGameSettingsMenuItemButtonView::SetOn(bool isOn) {
  Button->GetImage()->sprite = isOn ? IsOnSprite : IsOffSprite;
}

}  // namespace Kovenza::Engine::Presentation::View::Menu::Game::Settings
