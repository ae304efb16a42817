#pragma once

#include <optional>
#include <string>

#include "foundation/events/KovBaseEvent.h"
#include "services/store/KovVersion.h"

namespace Kovenza::Engine::Web::Api::Store {

/// An application id and a version that read as the running app's own until they are set.
class KovStoreAppVersionInfo {
 public:
  /// Stores the running app's id on the first read while unset.
  const std::string& GetApplicationIdentifier() const;
  /// Nothing is ignored.
  void SetApplicationIdentifier(std::optional<std::string> applicationIdentifier);

  /// Stores the running app's version on the first read while unset. Throws when that is no
  /// version number.
  const KovVersion& GetVersion() const;
  void SetVersion(std::optional<KovVersion> version);

 private:
  mutable std::optional<std::string> _applicationIdentifier;
  mutable std::optional<KovVersion> _version;
};

}  // namespace Kovenza::Engine::Web::Api::Store

namespace Kovenza::Engine::Web::API::Store::Model {

/// A store's answer: the latest version it lists for an app.
class KovStoreAppVersionResponse : public Api::Store::KovStoreAppVersionInfo {};

}  // namespace Kovenza::Engine::Web::API::Store::Model

namespace Kovenza::Engine::Web::API::Store::Events::KovStoreAppVersionEvents {

/// The running version is the latest the store lists.
struct OnLatest : Engine::Events::KovBaseEngineEvent, Api::Store::KovStoreAppVersionInfo {};

/// The store lists a newer version, the one this event carries.
struct OnUpdate : Engine::Events::KovBaseEngineEvent, Api::Store::KovStoreAppVersionInfo {};

}  // namespace Kovenza::Engine::Web::API::Store::Events::KovStoreAppVersionEvents
