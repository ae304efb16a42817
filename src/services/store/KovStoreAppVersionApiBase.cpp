/*
 * Looks up an app's listed version in the Android or iOS store. Each platform class supplies a
 * host, a path and a reader; the shared `Ask` makes the request, runs the reader and builds the
 * response. When the web is unreachable, the host is unset or no version can be read, the fallback
 * API answers instead, so callers need no separate error path for these cases.
 */
#include "services/store/KovStoreAppVersionApiBase.h"

#include <re2/re2.h>

#include <algorithm>
#include <optional>

#include "foundation/json/KovJson.h"
#include "runtime/content/Project.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/web/Web.h"
#include "services/KovServicesSettings.h"

namespace Kovenza::Engine::Web::Api::Store {

Runtime::Task<KovStoreAppVersionResponse> KovFakeStoreAppVersionApi::Get() {
  return Get(Runtime::Project::Current().identifier);
}

Runtime::Task<KovStoreAppVersionResponse> KovFakeStoreAppVersionApi::Get(
    std::string applicationIdentifier) {
  // Only the id is filled in; no store version is set, since none was fetched.
  KovStoreAppVersionResponse response;
  response.SetApplicationIdentifier(std::move(applicationIdentifier));
  co_return response;
}

std::shared_ptr<IKovStoreAppVersionApi> RequireFakeApi(
    std::shared_ptr<IKovStoreAppVersionApi> api) {
  // Returns the pointer it was given, so a setter can check and assign in one statement. On null
  // it throws before the assignment, and the setter's previous fallback stays.
  if (!api) throw Runtime::ArgumentError("A version check needs an offline answer");
  return api;
}

}  // namespace Kovenza::Engine::Web::Api::Store

namespace Kovenza::Engine::Web::Api::Store::Platform {

void KovStoreAppVersionApiBase::SetFakeApi(std::shared_ptr<IKovStoreAppVersionApi> api) {
  _fakeApi = RequireFakeApi(std::move(api));
}

Runtime::Task<KovStoreAppVersionResponse> KovStoreAppVersionApiBase::Get() {
  return Get(Runtime::Project::Current().identifier);
}

Runtime::Task<KovStoreAppVersionResponse> KovStoreAppVersionApiBase::Get(
    std::string applicationIdentifier) {
  if (!Runtime::Web::IsReachable()) return GetFakeApi()->Get(std::move(applicationIdentifier));
  return HandleOnGet(std::move(applicationIdentifier));
}

// A reader reports a missing version by throwing. That, a failed request and an empty body all
// leave `version` empty and meet at the one fallback below.
Runtime::Task<KovStoreAppVersionResponse> KovStoreAppVersionApiBase::Ask(
    std::string applicationIdentifier, std::string host, std::string path,
    std::function<KovVersion(std::string_view body)> read) {
  const std::string base = KovServicesSettings::GetBaseUrl(host);
  if (base.empty()) co_return co_await GetFakeApi()->Get(std::move(applicationIdentifier));

  // Only the id is escaped; base and path are joined as they are, so the path has to end exactly
  // where the id belongs. The id is not moved here because the fallback or the response still
  // needs it.
  const Runtime::WebResponse reply =
      co_await Runtime::Web::Get(base + path + Runtime::Web::Escape(applicationIdentifier),
                                 {.timeoutSeconds = _timeoutSeconds});
  std::optional<KovVersion> version;
  // An empty body passes both branches, so it leads to the fallback without a log line.
  if (!reply.IsSuccess()) {
    Runtime::Log::Info("The store did not answer: {}", reply.error);
  } else if (!reply.body.empty()) {
    try {
      version = read(reply.body);
    } catch (const std::exception& error) {
      Runtime::Log::Info("The store's answer holds no version: {}", error.what());
    }
  }
  // The fallback is awaited here and not in the handler above, because C++ does not allow
  // `co_await` inside a catch block.
  if (!version) co_return co_await GetFakeApi()->Get(std::move(applicationIdentifier));

  KovStoreAppVersionResponse response;
  response.SetApplicationIdentifier(std::move(applicationIdentifier));
  response.SetVersion(version);
  co_return response;
}

}  // namespace Kovenza::Engine::Web::Api::Store::Platform

namespace Kovenza::Engine::Web::Api::Store::Platform::Android {

KovVersion KovAndroidStoreAppVersionApi::FindVersion(std::string_view page) {
  // RE2 matches in linear time, whatever a page holds.
  static const RE2 whole("(" + std::string(pattern) + ")");
  // Receives the first group, which is the pair of parentheses put around the pattern, and
  // therefore the whole match. It points into `page`, so the text is copied before it is edited.
  re2::StringPiece match;
  if (!RE2::PartialMatch(page, whole, &match)) throw Runtime::ArgumentError("No version found");
  std::string text(match.data(), match.size());
  // Strips quotes and square brackets, so that a match such as [["1.4.2"]] reaches the parser as
  // 1.4.2.
  std::erase(text, '"');
  std::erase(text, '[');
  std::erase(text, ']');
  return KovVersion::Parse(text);
}

Runtime::Task<KovStoreAppVersionResponse> KovAndroidStoreAppVersionApi::HandleOnGet(
    std::string applicationIdentifier) {
  return Ask(std::move(applicationIdentifier), KovServicesSettings::Current().storeWebHost,
             std::string(urlFormat), &FindVersion);
}

}  // namespace Kovenza::Engine::Web::Api::Store::Platform::Android

namespace Kovenza::Engine::Web::API::Store::Model {

void KovIosStoreAppVersionResponse::KovIosStoreAppVersionResponseResult::Describe(
    Runtime::TypeBuilder<KovIosStoreAppVersionResponseResult>& type) {
  // The JSON key is lower-case while the member is not, so the key has to be spelled out.
  type.Field("version", &KovIosStoreAppVersionResponseResult::Version);
}

void KovIosStoreAppVersionResponse::Describe(
    Runtime::TypeBuilder<KovIosStoreAppVersionResponse>& type) {
  type.Field("resultCount", &KovIosStoreAppVersionResponse::ResultCount)
      .Field("results", &KovIosStoreAppVersionResponse::Results);
}

}  // namespace Kovenza::Engine::Web::API::Store::Model

namespace Kovenza::Engine::Web::Api::Store::Platform::Ios {

KovVersion KovIosStoreAppVersionApi::ReadVersion(std::string_view reply) {
  // The reply types live in the namespace `API`, this class in `Api`; the two differ only in case
  // and are separate.
  const auto response =
      Json::KovJson::DeserializeObject<API::Store::Model::KovIosStoreAppVersionResponse>(reply);
  // Covers both a reply that gives no object and one that counts no apps; `Ask` turns the
  // exception into the fallback.
  if (!response || response->ResultCount < 1) throw Runtime::ArgumentError("No app found");
  // The count and the list are separate fields of the reply, so a count of 1 can come with an
  // empty list, on which `front` would be undefined behaviour.
  if (response->Results.empty()) throw Runtime::ArgumentError("The reply lists no result");
  // Only the first result is read, however many the reply lists.
  return KovVersion::Parse(response->Results.front().Version);
}

Runtime::Task<KovStoreAppVersionResponse> KovIosStoreAppVersionApi::HandleOnGet(
    std::string applicationIdentifier) {
  return Ask(std::move(applicationIdentifier), KovServicesSettings::Current().storeLookupHost,
             std::string(urlFormat), &ReadVersion);
}

}  // namespace Kovenza::Engine::Web::Api::Store::Platform::Ios
