#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/events/KovBaseEvent.h"

namespace Kovenza::Engine::Monetization::Ads {

/// An ad that could not be loaded.
class KovAdLoadException : public std::runtime_error {
 public:
  KovAdLoadException() : KovAdLoadException("The ad could not be loaded") {}
  explicit KovAdLoadException(const std::string& message) : std::runtime_error(message) {}
  KovAdLoadException(const std::string& message, std::exception_ptr innerException)
      : std::runtime_error(message), _innerException(std::move(innerException)) {}

  /// What caused it, when something did.
  const std::exception_ptr& GetInnerException() const { return _innerException; }

 private:
  std::exception_ptr _innerException;
};

}  // namespace Kovenza::Engine::Monetization::Ads

namespace Kovenza::Engine::Monetization::Ads::Model {

enum class KovBannerAdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};

/// For providers that tell platforms apart.
enum class KovAdPlatform { Unsupported = 0, Android = 1, iOS = 2 };

/// How showing an ad went.
struct KovAdShowResult {
  /// Set when it failed to load.
  std::optional<KovAdLoadException> Exception;
  bool IsClicked = false;
  bool IsClosed = false;
  bool IsFailed = false;
  bool IsLoaded = false;
  bool IsOpened = false;
};

struct KovBannerAdShowResult : KovAdShowResult {};
struct KovInterstitialAdShowResult : KovAdShowResult {};

struct KovRewardedAdShowResult : KovAdShowResult {
  bool IsReceivedReward = false;
  double Amount = 0;
  /// The kind of reward, when the network names one.
  std::optional<std::string> Type;
};

}  // namespace Kovenza::Engine::Monetization::Ads::Model

namespace Kovenza::Engine::Monetization::Ads::Events::KovAdsEvents {

/// A provider has become initialised, or stopped being so.
struct OnInitialized : Engine::Events::KovBaseEngineEvent {};

}  // namespace Kovenza::Engine::Monetization::Ads::Events::KovAdsEvents
