#pragma once

#include <memory>
#include <string>

#include "foundation/singletons/KovGlobalSingletonBase.h"
#include "services/store/KovStoreAppVersionApiBase.h"

namespace Kovenza::Engine::Web::Api::Store {

/// Checks once, when it is created, whether the running version is the latest that the Android
/// store lists, and says so on the bus: `OnLatest`, or `OnUpdate` with the newer version. Offline,
/// or when the store's answer cannot be read, the running version counts as the latest.
///
/// The check goes on after this object is gone and touches nothing of it.
class KovStoreAppVersionApi
    : public DesignPatterns::Singleton::KovGlobalSingletonBase<IKovStoreAppVersionApi,
                                                               KovStoreAppVersionApi>,
      public virtual IKovStoreAppVersionApi {
 public:
  static void Describe(Runtime::TypeBuilder<KovStoreAppVersionApi>& type);

  /// For the running app's id, whatever `ApplicationIdentifier` says.
  Runtime::Task<KovStoreAppVersionResponse> Get() override;
  Runtime::Task<KovStoreAppVersionResponse> Get(std::string applicationIdentifier) override;

  /// The id whose listing is checked; empty means the running app's. Set for tests.
  virtual const std::string& GetApplicationIdentifier() const { return _applicationIdentifier; }
  virtual void SetApplicationIdentifier(std::string id) { _applicationIdentifier = std::move(id); }

  virtual std::shared_ptr<IKovStoreAppVersionApi> GetFakeApi() const { return _fakeApi; }
  /// There is always an offline answer: null throws an `ArgumentError`.
  virtual void SetFakeApi(std::shared_ptr<IKovStoreAppVersionApi> api) {
    _fakeApi = RequireFakeApi(std::move(api));
  }

 protected:
  void OnCreate() override;

 private:
  std::string _applicationIdentifier;
  std::shared_ptr<IKovStoreAppVersionApi> _fakeApi = std::make_shared<KovFakeStoreAppVersionApi>();
};

}  // namespace Kovenza::Engine::Web::Api::Store
