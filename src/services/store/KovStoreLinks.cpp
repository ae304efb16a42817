/*
 * Builds the links as plain text from the project's data and the services settings; opening them
 * is left to the caller. Values that come from the settings pass through `Require`, so an empty
 * one ends in an error that names the setting and not in a broken link.
 */
#include "services/store/KovStoreLinks.h"

#include <fmt/format.h>

#include "runtime/content/Project.h"
#include "runtime/core/Error.h"
#include "runtime/core/Platform.h"
#include "runtime/web/Web.h"
#include "services/KovServicesSettings.h"

namespace Kovenza::Engine::Web::Api::Store::KovStoreLinks {
namespace {

std::string Require(const std::string& value, std::string_view setting) {
  if (value.empty()) {
    throw Runtime::Error("There is no link: '{}' is not set in {}", setting,
                         KovServicesSettings::Path);
  }
  return value;
}

}  // namespace

std::string GetAppPage(std::string_view applicationIdentifier) {
  return fmt::format("market://details?id={}", applicationIdentifier);
}

std::string GetMakersPage() {
  const KovServicesSettings& settings = KovServicesSettings::Current();
  const std::string host = KovServicesSettings::GetBaseUrl(settings.storeWebHost);
  // The host is checked after `GetBaseUrl` has worked on it, the developer id before it is
  // escaped. With both empty, C++ leaves open which of the two the error names.
  return fmt::format("{}/store/apps/dev?id={}", Require(host, "storeWebHost"),
                     Runtime::Web::Escape(Require(settings.developerId, "developerId")));
}

std::string GetFeedbackMail() {
  const Runtime::Project& project = Runtime::Project::Current();
  return fmt::format(
      "mailto:{}?subject=[User Feedback] '{}' v{} {}",
      Require(KovServicesSettings::Current().feedbackMailAddress, "feedbackMailAddress"),
      project.name, project.version, Runtime::PlatformName);
}

}  // namespace Kovenza::Engine::Web::Api::Store::KovStoreLinks
