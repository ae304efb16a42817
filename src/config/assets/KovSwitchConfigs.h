#pragma once

#include "config/assets/KovCustomAssetConfigBase.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model {

/// A switch that the player flips in the settings. It only remembers the choice; acting on it is up
/// to the game.
class KovSwitchConfigBase : public KovCustomAssetConfigBase {
 public:
  static void Describe(Runtime::TypeBuilder<KovSwitchConfigBase>& type);

  Runtime::Reactive<bool> IsEnabled{true};

 protected:
  KovSwitchConfigBase() = default;
};

class KovAudioConfig : public KovSwitchConfigBase {};
class KovVibrationConfig : public KovSwitchConfigBase {};

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model
