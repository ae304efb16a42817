#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/async/Task.h"
#include "runtime/reflection/TypeBuilder.h"
#include "services/store/KovStoreAppVersionModel.h"

namespace Kovenza::Engine::Web::Api::Store {

using API::Store::Model::KovStoreAppVersionResponse;

/// Asks an app store for the latest version of an app. Main thread only.
class IKovStoreAppVersionApi {
 public:
  virtual ~IKovStoreAppVersionApi() = default;

  /// For the running app.
  virtual Runtime::Task<KovStoreAppVersionResponse> Get() = 0;
  virtual Runtime::Task<KovStoreAppVersionResponse> Get(std::string applicationIdentifier) = 0;
};

/// The answer when no store can be asked: the running version is the latest.
class KovFakeStoreAppVersionApi : public IKovStoreAppVersionApi {
 public:
  Runtime::Task<KovStoreAppVersionResponse> Get() override;
  /// Completes at once, with the version left to read as the running one.
  Runtime::Task<KovStoreAppVersionResponse> Get(std::string applicationIdentifier) override;
};

/// `api`, which must not be null, for a `FakeApi` setter.
std::shared_ptr<IKovStoreAppVersionApi> RequireFakeApi(std::shared_ptr<IKovStoreAppVersionApi> api);

}  // namespace Kovenza::Engine::Web::Api::Store

namespace Kovenza::Engine::Web::Api::Store::Platform {

/// One store's reader. It must live until the answer has come. Every failure to get or read the
/// store's answer gives the offline answer of `FakeApi`, so an unreachable store reads as "latest".
class KovStoreAppVersionApiBase : public IKovStoreAppVersionApi {
 public:
  /// The longest a request may take, in real seconds.
  static constexpr float DefaultTimeoutSeconds = 5;

  /// Asks the store when the device is on a network, else answers offline.
  Runtime::Task<KovStoreAppVersionResponse> Get() override;
  Runtime::Task<KovStoreAppVersionResponse> Get(std::string applicationIdentifier) override;

  virtual std::shared_ptr<IKovStoreAppVersionApi> GetFakeApi() const { return _fakeApi; }
  /// There is always an offline answer: null throws an `ArgumentError`.
  virtual void SetFakeApi(std::shared_ptr<IKovStoreAppVersionApi> api);

 protected:
  explicit KovStoreAppVersionApiBase(float timeoutSeconds) : _timeoutSeconds(timeoutSeconds) {}

  virtual Runtime::Task<KovStoreAppVersionResponse> HandleOnGet(
      std::string applicationIdentifier) = 0;

  /// Requests `path` below `host` (a setting) and reads the version from the body with `read`,
  /// which throws when it finds none. With `host` empty nothing is requested. A host that is no
  /// web address throws.
  Runtime::Task<KovStoreAppVersionResponse> Ask(
      std::string applicationIdentifier, std::string host, std::string path,
      std::function<KovVersion(std::string_view body)> read);

 private:
  std::shared_ptr<IKovStoreAppVersionApi> _fakeApi = std::make_shared<KovFakeStoreAppVersionApi>();
  float _timeoutSeconds;
};

}  // namespace Kovenza::Engine::Web::Api::Store::Platform

namespace Kovenza::Engine::Web::Api::Store::Platform::Android {

/// Reads the version from the store's web details page of the app.
class KovAndroidStoreAppVersionApi : public KovStoreAppVersionApiBase {
 public:
  /// Below the store's web host; the id follows.
  static constexpr std::string_view urlFormat = "/store/apps/details?id=";
  /// A version of three or four numbers in quotes inside doubled brackets: [["1.4.2"]].
  static constexpr std::string_view pattern = R"(\[\[\"(\d+\.)(\d+\.)(\d+\.)?(\d+)\"\]\])";

  explicit KovAndroidStoreAppVersionApi(float timeoutSeconds = DefaultTimeoutSeconds)
      : KovStoreAppVersionApiBase(timeoutSeconds) {}

  /// The first version in the page, found in time linear in the page's length.
  static KovVersion FindVersion(std::string_view page);

 protected:
  Runtime::Task<KovStoreAppVersionResponse> HandleOnGet(std::string applicationIdentifier) override;
};

}  // namespace Kovenza::Engine::Web::Api::Store::Platform::Android

namespace Kovenza::Engine::Web::API::Store::Model {

/// The iOS store's lookup reply.
struct KovIosStoreAppVersionResponse {
  struct KovIosStoreAppVersionResponseResult {
    static void Describe(Runtime::TypeBuilder<KovIosStoreAppVersionResponseResult>& type);

    std::string Version;
  };

  static void Describe(Runtime::TypeBuilder<KovIosStoreAppVersionResponse>& type);

  int ResultCount = 0;
  std::vector<KovIosStoreAppVersionResponseResult> Results;
};

}  // namespace Kovenza::Engine::Web::API::Store::Model

namespace Kovenza::Engine::Web::Api::Store::Platform::Ios {

/// Reads the version from the iOS store's lookup service.
class KovIosStoreAppVersionApi : public KovStoreAppVersionApiBase {
 public:
  /// Below the lookup service's host; the id follows.
  static constexpr std::string_view urlFormat = "/lookup?bundleId=";

  explicit KovIosStoreAppVersionApi(float timeoutSeconds = DefaultTimeoutSeconds)
      : KovStoreAppVersionApiBase(timeoutSeconds) {}

  /// The version of the first result; throws when there is none.
  static KovVersion ReadVersion(std::string_view reply);

 protected:
  Runtime::Task<KovStoreAppVersionResponse> HandleOnGet(std::string applicationIdentifier) override;
};

}  // namespace Kovenza::Engine::Web::Api::Store::Platform::Ios
