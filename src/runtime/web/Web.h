#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/async/Task.h"
#include "runtime/core/Ref.h"
#include "runtime/web/WebResponse.h"

namespace Runtime {

class Texture;

/// The `body` is empty; on success the picture is in `texture`.
struct TextureResponse : WebResponse {
  Ref<Texture> texture{};
};

/// Requests run beside the frame loop and finish in it; stopping the waiting task abandons them.
/// Only http and https are spoken, also after a redirect, and certificates are verified.
namespace Web {

Task<WebResponse> Get(std::string url, WebLimits limits = {});

/// Downloads a PNG or JPEG picture.
Task<TextureResponse> GetTexture(std::string url, WebLimits limits = {});

/// `text` as the value of a query parameter.
std::string Escape(std::string_view text);

/// Whether the device is on some network. It does not ask any server.
bool IsReachable();
/// Fixes the answer of `IsReachable`, or with nothing leaves it to the system again.
void OverrideReachability(std::optional<bool> isReachable);

/// Hands a link to the system, which picks the program for it. No shell sees it.
void OpenLink(const std::string& link);
/// For the host. Without an opener links are only logged.
void SetLinkOpener(std::function<void(const std::string&)> open);

}  // namespace Web
}  // namespace Runtime
