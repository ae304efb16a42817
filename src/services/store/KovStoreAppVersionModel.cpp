#include "services/store/KovStoreAppVersionModel.h"

#include "runtime/content/Project.h"

namespace Kovenza::Engine::Web::Api::Store {

const std::string& KovStoreAppVersionInfo::GetApplicationIdentifier() const {
  if (!_applicationIdentifier) _applicationIdentifier = Runtime::Project::Current().identifier;
  return *_applicationIdentifier;
}

void KovStoreAppVersionInfo::SetApplicationIdentifier(
    std::optional<std::string> applicationIdentifier) {
  if (applicationIdentifier) _applicationIdentifier = std::move(applicationIdentifier);
}

const KovVersion& KovStoreAppVersionInfo::GetVersion() const {
  if (!_version) _version = KovVersion::Parse(Runtime::Project::Current().version);
  return *_version;
}

void KovStoreAppVersionInfo::SetVersion(std::optional<KovVersion> version) {
  if (version) _version = version;
}

}  // namespace Kovenza::Engine::Web::Api::Store
