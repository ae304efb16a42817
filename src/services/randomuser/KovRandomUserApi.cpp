/*
 * Gets a portrait in two steps per cycle: a request for a JSON reply, then a download of the
 * picture that the reply names. The client only starts the routine, which holds the cancel flag
 * jointly with it and so can outlive it. Failures of the network go to the error handler, while a
 * reply without users ends the routine.
 */
#include "services/randomuser/KovRandomUserApi.h"

#include "runtime/async/Wait.h"
#include "runtime/core/Error.h"
#include "runtime/graphics/Texture.h"
#include "runtime/reflection/Json.h"
#include "runtime/web/Web.h"
#include "services/KovServicesSettings.h"

namespace Kovenza::RandomUserApi::Model {

void KovRandomUserPicture::Describe(Runtime::TypeBuilder<KovRandomUserPicture>& type) {
  type.Field("large", &KovRandomUserPicture::large);
}

void KovRandomUser::Describe(Runtime::TypeBuilder<KovRandomUser>& type) {
  type.Field("picture", &KovRandomUser::picture);
}

void KovRandomUserApiResponse::Describe(Runtime::TypeBuilder<KovRandomUserApiResponse>& type) {
  type.Field("results", &KovRandomUserApiResponse::results);
}

}  // namespace Kovenza::RandomUserApi::Model

namespace Kovenza::RandomUserApi::Engine {
namespace {

using Kovenza::Engine::Web::Api::KovServicesSettings;

constexpr float NoWait = -1;

bool IsWebAddress(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

// All parameters are taken by value, because the routine goes on after its caller has returned.
// The shared pointer keeps the flag alive even when the client is gone.
Runtime::Task<> Fetch(std::shared_ptr<bool> isCancelled,
                      KovRandomUserApiRestClient::TextureHandler onGet,
                      KovRandomUserApiRestClient::ErrorHandler onError, float waitSeconds) {
  *isCancelled = false;
  // Built once, so a host changed later does not affect a running routine. An unset host throws
  // here, before the first request.
  const std::string url = KovRandomUserApiRestClient::GetUrl();
  // `onError` is optional, and calling an empty std::function would throw.
  const auto fail = [&onError](const std::string& error) {
    if (onError) onError(error);
  };
  for (bool isFirst = true;; isFirst = false) {
    // With no wait the request still hands the frame back: an answer never comes in its frame.
    if (!isFirst && waitSeconds != NoWait) co_await Runtime::Seconds(waitSeconds);
    if (*isCancelled) co_return;

    const Runtime::WebResponse reply = co_await Runtime::Web::Get(url);
    if (!reply.IsSuccess()) {
      fail(reply.error);
      // Goes back to the wait at the top of the loop, so retries after a failure keep the same
      // pace as successes.
      continue;
    }
    // Declared inside the loop so that no users of an earlier reply remain. It must also live
    // until the download is done, since `picture` refers into it.
    Model::KovRandomUserApiResponse response;
    Runtime::Json::Read(reply.body, response);
    if (response.results.empty()) throw Runtime::Error("The random-user reply lists nobody");

    // The reply names the picture, so it may only send us to the web, and for a bounded picture.
    const std::string& picture = response.results.front().picture.large;
    if (!IsWebAddress(picture)) {
      fail(fmt::format("The picture's address is no http or https one: '{}'", picture));
      continue;
    }
    const Runtime::TextureResponse download = co_await Runtime::Web::GetTexture(
        picture, {.maxBodyBytes = KovRandomUserApiRestClient::MaxPictureBytes,
                  .maxPictureSidePixels = KovRandomUserApiRestClient::MaxPictureSidePixels});
    if (!download.IsSuccess()) {
      fail(download.error);
      continue;
    }
    // A cancel that came during either request drops the finished picture instead of handing it
    // out.
    if (*isCancelled) co_return;
    onGet(download.texture);
    if (*isCancelled) co_return;
  }
}

}  // namespace

std::string KovRandomUserApiRestClient::GetUrl() {
  const std::string host =
      KovServicesSettings::GetBaseUrl(KovServicesSettings::Current().randomUserHost);
  // Without this check the address would be just "/api", with no host to ask.
  if (host.empty()) {
    throw Runtime::Error("There are no random users: 'randomUserHost' is not set in {}",
                         KovServicesSettings::Path);
  }
  return host + std::string(Path);
}

Runtime::Task<> KovRandomUserApiRestClient::GetRandomUserPictureRoutine(TextureHandler onGet,
                                                                        ErrorHandler onError,
                                                                        float waitSeconds) {
  return Fetch(_isCancelled, std::move(onGet), std::move(onError), waitSeconds);
}

}  // namespace Kovenza::RandomUserApi::Engine
