#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {
class Button;
class Sprite;
}  // namespace Runtime

namespace Kovenza::Engine::Presentation::View::Menu::Game::Settings {

/// An on/off button whose only state is the sprite that it shows.
class KovGameSettingsMenuItemButtonView : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovGameSettingsMenuItemButtonView>& type);

  virtual bool IsOn() const;
  virtual void SetOn(bool isOn);

  Runtime::Ref<Runtime::Button> Button;
  Runtime::Ref<Runtime::Sprite> IsOnSprite;
  Runtime::Ref<Runtime::Sprite> IsOffSprite;
};

}  // namespace Kovenza::Engine::Presentation::View::Menu::Game::Settings
