/*
 * Plays through the settings panel with real taps: the gear opens it, the sound switch flips the
 * audio config and its sprite, and the close button returns to the play screen. Buttons act after
 * a pulse and the panel then folds or unfolds, so the single test advances the clock in small
 * steps and checks the state on both sides of each delay. The fixture loads a scene with the
 * config service and the menu manager, plus the assets and templates they use.
 */
#include "config/assets/KovSwitchConfigs.h"
#include "config/services/KovCustomAssetConfigLocator.h"
#include "foundation/events/KovMessageBus.h"
#include "runtime/canvas/Image.h"
#include "runtime/content/Resources.h"
#include "runtime/graphics/Texture.h"
#include "support/Gestures.h"
#include "ui/UIModule.h"
#include "ui/menu/KovMenuEvents.h"

namespace Kovenza::Engine::Presentation::View::Menu {
namespace {

using namespace Testing;
using Data::Configuration::CustomAsset::KovCustomAssetConfigLocator;
using Data::Configuration::CustomAsset::Model::KovAudioConfig;
using Reactive::Engine::KovMessageBus;

/// A play screen with a gear, and a settings panel with a sound switch and no vibration switch.
constexpr auto PlayMenu = R"({"components": {"CanvasRect": {"anchorMin": 0, "anchorMax": 1},
    "KovGameplayMenuView": {}}, "children": [
  {"name": "Gear", "components": {"CanvasRect": {"position": [0, 300], "size": 60}, "Image": {},
    "Button": {}, "KovGameSettingsMenuButtonView": {}}}]})";

// The view finds its parts by object name, while "@On" and "@Off" refer to the sprite assets
// supplied by the fixture.
constexpr auto SettingsMenu = R"({"components": {"CanvasRect": {"size": 400},
    "KovGameSettingsMenuView": {"CloseButton": "Close", "AudioView": "Sound"}}, "children": [
  {"name": "Close", "components": {"CanvasRect": {"position": [150, 150], "size": 60},
    "Image": {}, "Button": {}}},
  {"name": "Sound", "components": {"CanvasRect": {"size": 100}, "Image": {}, "Button": {},
    "KovGameSettingsMenuItemButtonView": {"Button": "Sound", "IsOnSprite": "@On", "IsOffSprite": "@Off"}}}]})";

class SettingsMenuTest : public testing::Test {
 protected:
  SettingsMenuTest() {
    KovMessageBus::OnEvent<Events::KovMenuEvents::OnHide>().Subscribe(
        [this](const Events::KovMenuEvents::OnHide& event) {
          // Records the menu uncovered by a hide, so closing Settings adds "Play".
          hiddenTo.push_back(event.Menu.As<Runtime::Component>()->GetSceneObject().GetName());
        });
  }

  static bool IsSoundOn() {
    // Reads the config itself, so that the stored value and the sprite can be checked separately.
    return KovCustomAssetConfigLocator::GetInstance()->Get<KovAudioConfig>()->IsEnabled.Get();
  }
  bool ShowsOn() {
    // Loading "On" again must yield the very sprite the switch was given, since the two are
    // compared directly.
    return app.Get<Runtime::Image>("Sound").sprite ==
           Runtime::Resources::Load<Runtime::Sprite>("On");
  }
  float Height() { return app.Get("Settings").GetTransform().GetLocalScale().y; }

  // The audio asset sets no enabled value; the test relies on sound being on from the start.
  TestApp app{{
      .registerTypes = RegisterUI,
      .files = {{"Main.scene.json", R"({"objects": [
                    {"components": {"KovCustomAssetConfigLoadService": {"isAutoInitialized": true}}},
                    {"name": "Canvas", "components": {"Canvas": {}}, "children": [
                      {"components": {"CanvasRect": {"anchorMin": 0, "anchorMax": 1},
                                      "KovMenuManager": {}}}]}]})"},
                {"Data/Configuration/Audio.asset.json", R"({"type": "KovAudioConfig", "id": 1})"},
                {"On.asset.json", R"({"type": "Sprite"})"},
                {"Off.asset.json", R"({"type": "Sprite"})"},
                {"Templates/Menu/Play.template.json", PlayMenu},
                {"Templates/Menu/Settings.template.json", SettingsMenu}},
  }};
  std::vector<std::string> hiddenTo;
};

TEST_F(SettingsMenuTest, OpensOverThePlayScreenFlipsEachTapAfterItsPulseAndCloses) {
  ASSERT_FALSE(app.Get("Settings").IsActive());
  Tap(app, "Gear");
  // The gear's pulse ends between 0.2 and 0.3 seconds after the tap, and the menu opens only then.
  app.RunFor(0.2);
  EXPECT_FALSE(app.Get("Settings").IsActive());
  app.RunFor(0.1);
  EXPECT_TRUE(app.Get("Settings").IsActive());
  EXPECT_FALSE(app.Get("Play").IsActive());
  // The panel is active but still unfolding, so its vertical scale has not reached 1.
  EXPECT_LT(Height(), 1);
  app.RunFor(0.5);
  EXPECT_EQ(Height(), 1);
  EXPECT_TRUE(ShowsOn());

  // Two quick taps: each flips the sound once its own pulse is over.
  Tap(app, "Sound");
  app.RunFor(0.1);
  Tap(app, "Sound");
  EXPECT_TRUE(IsSoundOn());
  // 0.3 seconds after the first tap but 0.2 after the second, so one flip is done and the sound is
  // off. The next 0.1 seconds complete the second flip and turn it on again.
  app.RunFor(0.2);
  EXPECT_FALSE(IsSoundOn());
  EXPECT_FALSE(ShowsOn());
  app.RunFor(0.1);
  EXPECT_TRUE(IsSoundOn());
  EXPECT_TRUE(ShowsOn());
  EXPECT_EQ(app.Get("Sound").GetTransform().GetLocalScale(), Runtime::Vec3(1));
  Tap(app, "Sound");
  app.RunFor(0.3);
  EXPECT_FALSE(IsSoundOn());

  Tap(app, "Close");
  // The pulse is over but the panel is still folding, so it stays active and no hide event has
  // been sent.
  app.RunFor(0.3);
  EXPECT_TRUE(app.Get("Settings").IsActive());
  EXPECT_TRUE(hiddenTo.empty());
  app.RunFor(0.2);
  EXPECT_FALSE(app.Get("Settings").IsActive());
  EXPECT_TRUE(app.Get("Play").IsActive());
  EXPECT_EQ(hiddenTo, std::vector<std::string>{"Play"});
  // The template names no vibration switch, and leaving it out must not log an error.
  EXPECT_TRUE(app.TakeErrors().empty());
}

}  // namespace
}  // namespace Kovenza::Engine::Presentation::View::Menu
