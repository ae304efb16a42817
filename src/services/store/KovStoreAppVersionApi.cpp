/*
 * Compares the running app's version with the one the store lists and publishes the outcome on the
 * message bus. Creation parses the running version, asks for the store's version and leaves the
 * comparison to a detached task. `Get` chooses between the offline answer and the Android store by
 * whether the web is reachable.
 */
#include "services/store/KovStoreAppVersionApi.h"

#include "foundation/events/KovMessageBus.h"
#include "runtime/content/Project.h"
#include "runtime/core/Log.h"
#include "runtime/web/Web.h"

namespace Kovenza::Engine::Web::Api::Store {
namespace {

using namespace API::Store::Events;
using Reactive::Engine::KovMessageBus;

/// Keeps `api` alive until its answer has come.
Runtime::Task<KovStoreAppVersionResponse> Ask(std::shared_ptr<IKovStoreAppVersionApi> api,
                                              std::string applicationIdentifier) {
  co_return co_await api->Get(std::move(applicationIdentifier));
}

// The event type is the only difference between the outcomes; both carry the id and version from
// the response, not the running version.
template <class Event>
void PublishFor(const KovStoreAppVersionResponse& response) {
  Event event;
  event.SetApplicationIdentifier(response.GetApplicationIdentifier());
  event.SetVersion(response.GetVersion());
  KovMessageBus::Publish(event);
}

Runtime::Task<> Check(Runtime::Task<KovStoreAppVersionResponse> answer, KovVersion current) {
  const KovStoreAppVersionResponse response = co_await answer;
  const KovVersion& latest = response.GetVersion();
  if (current == latest) {
    PublishFor<KovStoreAppVersionEvents::OnLatest>(response);
  } else if (current < latest) {
    PublishFor<KovStoreAppVersionEvents::OnUpdate>(response);
  } else {
    Runtime::Log::Info("Current version '{}' is greater than latest version '{}'.",
                       current.ToString(), latest.ToString());
  }
}

}  // namespace

void KovStoreAppVersionApi::Describe(Runtime::TypeBuilder<KovStoreAppVersionApi>& type) {
  type.Base<KovSingletonComponent>().Field("ApplicationIdentifier",
                                           &KovStoreAppVersionApi::_applicationIdentifier);
}

Runtime::Task<KovStoreAppVersionResponse> KovStoreAppVersionApi::Get() {
  return Get(Runtime::Project::Current().identifier);
}

Runtime::Task<KovStoreAppVersionResponse> KovStoreAppVersionApi::Get(
    std::string applicationIdentifier) {
  if (!Runtime::Web::IsReachable()) return Ask(GetFakeApi(), std::move(applicationIdentifier));
  // This object has no other owner; `Ask` holds it until the request ends.
  return Ask(std::make_shared<Platform::Android::KovAndroidStoreAppVersionApi>(),
             std::move(applicationIdentifier));
}

void KovStoreAppVersionApi::OnCreate() {
  // A copy that the base destroys still makes its own check.
  KovGlobalSingletonBase::OnCreate();
  // Fills in only a missing id, so one set beforehand is kept.
  if (_applicationIdentifier.empty())
    _applicationIdentifier = Runtime::Project::Current().identifier;
  const std::string& running = Runtime::Project::Current().version;
  // A placeholder, needed because the value is assigned inside the try block and used after it.
  KovVersion current(0, 0);
  try {
    current = KovVersion::Parse(running);
  } catch (const Runtime::Error& error) {
    Runtime::Log::Error(*this, "The app's version cannot be checked: {}", error.what());
    // With no version to compare, the store is not asked and neither event is published.
    return;
  }
  // Started with a null owner rather than this object, so that the check can finish after the
  // object is gone.
  Runtime::StartTask(nullptr, Check(Get(_applicationIdentifier), current));
}

}  // namespace Kovenza::Engine::Web::Api::Store
