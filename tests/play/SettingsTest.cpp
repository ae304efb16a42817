/*
 * Plays the settings panel of the installed shop by touch and compares two views of a switch: the
 * value in its config and the picture shown in its row. The fixture opens the panel before the
 * test body runs. The test then flips one switch, closes the panel, restarts the app and opens the
 * panel again to see that the choice was kept.
 */
#include "app/AppModule.h"
#include "config/assets/KovSwitchConfigs.h"
#include "config/services/KovCustomAssetConfigLocator.h"
#include "runtime/canvas/Image.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/content/Resources.h"
#include "runtime/graphics/Texture.h"
#include "support/Gestures.h"

namespace Testing {
namespace {

using Kovenza::Engine::Data::Configuration::CustomAsset::KovCustomAssetConfigLocator;
using Kovenza::Engine::Data::Configuration::CustomAsset::Model::KovAudioConfig;
using Kovenza::Engine::Data::Configuration::CustomAsset::Model::KovVibrationConfig;

template <class Config>
bool IsEnabled() {
  return KovCustomAssetConfigLocator::GetInstance()->Get<Config>()->IsEnabled.Get();
}

/// The shop, played by taps on its gear and its settings panel.
class ShopSettings : public testing::Test {
 protected:
  // The steps are in a method of their own because ASSERT macros return from the function, which a
  // constructor does not allow, and because the panel must be opened again after a restart.
  ShopSettings() { Open(); }

  void Open() {
    ASSERT_TRUE(app.RunUntil([] { return Runtime::FindFirst<Runtime::Button>() != nullptr; }));
    app.RunFor(0.5);
    Tap(app, "SettingsButton");
    app.RunFor(0.8);
    ASSERT_TRUE(app.Get("Sound").IsActive());
  }

  /// Whether the switch of a row shows its "on" picture.
  bool ShowsOn(std::string_view row) {
    const auto image = app.Get(row).GetTransform().Find("Switch")->GetComponent<Runtime::Image>();
    const auto on = Runtime::Resources::Load<Runtime::Sprite>("Textures/SwitchOn");
    const auto off = Runtime::Resources::Load<Runtime::Sprite>("Textures/SwitchOff");
    // A sprite that is neither picture fails here instead of passing for "off".
    EXPECT_TRUE(image->sprite == on || image->sprite == off);
    return image->sprite == on;
  }

  TestApp app{{.registerTypes = Kovenza::Casaloft::RegisterApp, .installedContent = "casaloft"}};
};

TEST_F(ShopSettings, AFlippedSwitchStaysFlippedAfterARestart) {
  EXPECT_TRUE(IsEnabled<KovAudioConfig>());
  EXPECT_TRUE(ShowsOn("Sound"));

  Tap(app, "Sound");
  // The switch acts once its pulse is over.
  EXPECT_TRUE(IsEnabled<KovAudioConfig>());
  app.RunFor(0.3);
  EXPECT_FALSE(IsEnabled<KovAudioConfig>());
  // The other switch must not follow the one that was tapped.
  EXPECT_TRUE(IsEnabled<KovVibrationConfig>());
  EXPECT_FALSE(ShowsOn("Sound"));

  // Close is looked up beside the Sound row, under the same parent, so the tap goes to this
  // panel's own button.
  Tap(app, app.Get("Sound").GetTransform().GetParent()->Find("Close")->GetSceneObject());
  app.RunFor(0.5);
  EXPECT_FALSE(app.Get("Sound").IsActive());
  EXPECT_TRUE(app.Get("SettingsButton").IsActive());

  app.Restart();
  Open();
  EXPECT_FALSE(IsEnabled<KovAudioConfig>());
  EXPECT_FALSE(ShowsOn("Sound"));
  EXPECT_TRUE(ShowsOn("Vibration"));
}

}  // namespace
}  // namespace Testing
