/*
 * Turns transfers that run on the WebClient's thread into tasks the frame loop can await, and
 * answers whether there is a network and how links are opened. GetTexture builds on Get and
 * decodes what it brings. The reachability override and the link opener share one Surroundings,
 * read afresh on each call.
 */
#include "runtime/web/Web.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "runtime/async/Wait.h"
#include "runtime/core/Context.h"
#include "runtime/core/Error.h"
#include "runtime/core/Log.h"
#include "runtime/graphics/Texture.h"
#include "runtime/web/WebClient.h"

namespace Runtime::Web {
namespace {

struct Surroundings {
  std::optional<bool> isReachable;
  std::function<void(const std::string&)> openLink;
};

// One running interface other than loopback with an IPv4 or IPv6 address is enough. A failed query
// counts as no network.
bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, &freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    if (isUp && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

Task<WebResponse> Get(std::string url, WebLimits limits) {
  // The request lives in the coroutine's frame, so destroying the task also drops `interest`, by
  // which the worker knows to give up.
  WebClient::Request request = Shared<WebClient>().Get(url, limits);
  // However quick the answer, it comes in a later frame: a loop of requests cannot hold one up.
  co_await NextFrame();
  co_await Until([&request] { return request.IsDone(); });
  // IsDone has already seen the result, so `get` does not block the frame.
  co_return request.response.get();
}

Task<TextureResponse> GetTexture(std::string url, WebLimits limits) {
  TextureResponse response{co_await Get(std::move(url), limits)};
  if (!response.IsSuccess()) co_return response;
  try {
    // The exchange empties `body` before decoding starts, so it is empty even when Decode throws.
    response.texture =
        Texture::Decode(std::exchange(response.body, {}), limits.maxPictureSidePixels);
  } catch (const Error& error) {
    response.result = WebResult::DataProcessingError;
    response.error = error.what();
  }
  co_return response;
}

// Percent-encodes, so that "a b&c" becomes "a%20b%26c" and the ampersand cannot start another
// parameter.
std::string Escape(std::string_view text) {
  if (text.empty()) return {};  // To curl, a length of 0 means "up to the terminator".
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  if (!escaped) throw Error("Cannot escape a text of {} bytes", text.size());
  return escaped.get();
}

bool IsReachable() {
  // What counts is whether a value was fixed, not which: an override of false answers false
  // without a look at the interfaces.
  const std::optional<bool> fixed = Shared<Surroundings>().isReachable;
  return fixed ? *fixed : HasNetwork();
}

void OverrideReachability(std::optional<bool> isReachable) {
  Shared<Surroundings>().isReachable = isReachable;
}

void OpenLink(const std::string& link) {
  Log::Info("Opening {}", link);
  if (const auto& open = Shared<Surroundings>().openLink) open(link);
}

void SetLinkOpener(std::function<void(const std::string&)> open) {
  Shared<Surroundings>().openLink = std::move(open);
}

}  // namespace Runtime::Web
