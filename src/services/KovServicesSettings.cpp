/*
 * Supplies the addresses of the online services from one shared settings asset, and checks and
 * trims a host before a URL is built on it. Current fills the shared reference on first use, and
 * GetBaseUrl works on the value it is given alone.
 */
#include "services/KovServicesSettings.h"

#include "runtime/content/Resources.h"
#include "runtime/core/Context.h"
#include "runtime/core/Error.h"

namespace Kovenza::Engine::Web::Api {
namespace {

struct Loaded {
  Runtime::Ref<KovServicesSettings> settings;
};

}  // namespace

void KovServicesSettings::Describe(Runtime::TypeBuilder<KovServicesSettings>& type) {
  type.Field("storeWebHost", &KovServicesSettings::storeWebHost)
      .Field("storeLookupHost", &KovServicesSettings::storeLookupHost)
      .Field("developerId", &KovServicesSettings::developerId)
      .Field("feedbackMailAddress", &KovServicesSettings::feedbackMailAddress)
      .Field("randomUserHost", &KovServicesSettings::randomUserHost);
}

KovServicesSettings& KovServicesSettings::Current() {
  Runtime::Ref<KovServicesSettings>& settings = Runtime::Shared<Loaded>().settings;
  if (!settings) settings = Runtime::Resources::Load<KovServicesSettings>(Path);
  if (!settings) settings = Runtime::CreateAsset<KovServicesSettings>();
  return *settings;
}

std::string KovServicesSettings::GetBaseUrl(std::string_view host) {
  if (host.empty()) return {};
  const bool isWeb = host.starts_with("https://") || host.starts_with("http://");
  if (!isWeb) throw Runtime::Error("'{}' is no http or https address", host);
  while (host.ends_with('/')) host.remove_suffix(1);
  return std::string(host);
}

}  // namespace Kovenza::Engine::Web::Api
