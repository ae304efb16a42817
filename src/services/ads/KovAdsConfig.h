#pragma once

#include <string>

#include "runtime/scene/Asset.h"

namespace Kovenza::Engine::Monetization::Ads::Configuration::Model {

class IKovAdsConfig {
 public:
  virtual ~IKovAdsConfig() = default;

  virtual bool IsEnabled() const = 0;
  virtual void SetEnabled(bool isEnabled) = 0;
  virtual const std::string& GetKey() const = 0;
};

/// Whether the game shows ads, and its key at the ad network. The key has no value until a build
/// for a store sets one.
class KovAdsConfig : public Runtime::Asset, public virtual IKovAdsConfig {
 public:
  static void Describe(Runtime::TypeBuilder<KovAdsConfig>& type);

  bool IsEnabled() const override { return _isEnabled; }
  void SetEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
  const std::string& GetKey() const override { return _key; }

 private:
  bool _isEnabled = true;
  std::string _key;
};

/// The ad network's ids of the game's ad units. They have no value until a build for a store, or
/// the test asset, sets them.
class KovAdUnitIds : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<KovAdUnitIds>& type);

  const std::string& GetBannerAdUnitId() const { return _bannerAdUnitId; }
  const std::string& GetInterstitialAdUnitId() const { return _interstitialAdUnitId; }
  const std::string& GetRewardedAdUnitId() const { return _rewardedAdUnitId; }

 private:
  std::string _bannerAdUnitId;
  std::string _interstitialAdUnitId;
  std::string _rewardedAdUnitId;
};

}  // namespace Kovenza::Engine::Monetization::Ads::Configuration::Model
