/*
 * Lets an app id and a version stand in for the running app's own until they are set. The getters
 * fill an unset value from the project and keep it, which is why the fields are mutable; a setter
 * given a value replaces even one that a read has filled in.
 */
#include "services/store/KovStoreAppVersionModel.h"

#include "runtime/content/Project.h"
#include "runtime/core/FindOnce.h"

namespace Kovenza::Engine::Web::Api::Store {

const std::string& KovStoreAppVersionInfo::GetApplicationIdentifier() const {
  return *Runtime::FindOnce(_applicationIdentifier,
                            [] { return Runtime::Project::Current().identifier; });
}

void KovStoreAppVersionInfo::SetApplicationIdentifier(
    std::optional<std::string> applicationIdentifier) {
  if (applicationIdentifier) _applicationIdentifier = std::move(applicationIdentifier);
}

const KovVersion& KovStoreAppVersionInfo::GetVersion() const {
  return *Runtime::FindOnce(_version,
                            [] { return KovVersion::Parse(Runtime::Project::Current().version); });
}

void KovStoreAppVersionInfo::SetVersion(std::optional<KovVersion> version) {
  if (version) _version = version;
}

}  // namespace Kovenza::Engine::Web::Api::Store
