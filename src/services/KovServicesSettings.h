#pragma once

#include <string>
#include <string_view>

#include "runtime/scene/Asset.h"

namespace Kovenza::Engine::Web::Api {

/// Where the online services go: the asset at `Path`, written by whoever builds the game for a
/// store. Every value starts empty, and a service whose value is empty asks nobody.
class KovServicesSettings : public Runtime::Asset {
 public:
  static constexpr std::string_view Path = "Data/Services/KovServicesSettings";

  static void Describe(Runtime::TypeBuilder<KovServicesSettings>& type);

  /// The asset at `Path`, else one with every value empty. Looked up once.
  static KovServicesSettings& Current();

  /// The address a host value stands for, as "scheme://host[:port]" without a closing slash, or
  /// empty when the value is empty. Only http and https are spoken.
  static std::string GetBaseUrl(std::string_view host);

  /// The Android store's web site, such as "https://store.example": its details pages and the
  /// makers' page hang below it.
  std::string storeWebHost;
  /// The iOS store's lookup service.
  std::string storeLookupHost;
  /// The makers' id in the Android store.
  std::string developerId;
  /// Where feedback mails go.
  std::string feedbackMailAddress;
  /// The random-user web service.
  std::string randomUserHost;
};

}  // namespace Kovenza::Engine::Web::Api
