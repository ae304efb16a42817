#pragma once

#include "config/assets/KovCustomAssetConfigBase.h"

namespace Kovenza::Casaloft::Engine {

/// An asset that writes its file on every change. Content gives it the values of a new game.
using SavedConfig =
    Kovenza::Engine::Data::Configuration::CustomAsset::Model::KovCustomAssetConfigBase;

/// The player's purse.
class PresentationConfig : public SavedConfig {
 public:
  static void Describe(Runtime::TypeBuilder<PresentationConfig>& type);

  Runtime::Reactive<int> TotalMoney;
  /// Multiplies the value of each money item. Only its integer part counts.
  Runtime::Reactive<float> IncomeRate;
};

class TutorialConfig : public SavedConfig {
 public:
  static void Describe(Runtime::TypeBuilder<TutorialConfig>& type);

  /// Which target the arrow points at.
  Runtime::Reactive<int> TutorialIndex;
};

/// The progress of one unlock zone.
class UnlockConfig : public SavedConfig {
 public:
  static void Describe(Runtime::TypeBuilder<UnlockConfig>& type);

  /// What is still to pay.
  Runtime::Reactive<int> RequiredResource;
  Runtime::Reactive<bool> isUnlock;
};

}  // namespace Kovenza::Casaloft::Engine
