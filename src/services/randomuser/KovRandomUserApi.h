#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/async/Task.h"
#include "runtime/core/Ref.h"
#include "runtime/reflection/TypeBuilder.h"

namespace Runtime {
class Texture;
}

namespace Kovenza::RandomUserApi::Model {

/// The part of the random-user reply that is used: {"results": [{"picture": {"large": url}}]}.
struct KovRandomUserPicture {
  static void Describe(Runtime::TypeBuilder<KovRandomUserPicture>& type);

  std::string large;
};

struct KovRandomUser {
  static void Describe(Runtime::TypeBuilder<KovRandomUser>& type);

  KovRandomUserPicture picture;
};

struct KovRandomUserApiResponse {
  static void Describe(Runtime::TypeBuilder<KovRandomUserApiResponse>& type);

  std::vector<KovRandomUser> results;
};

}  // namespace Kovenza::RandomUserApi::Model

namespace Kovenza::RandomUserApi::Engine {

/// Fetches portraits of made-up people from the random-user service, one per cycle. The service's
/// host is the setting `randomUserHost`.
class KovRandomUserApiRestClient {
 public:
  using TextureHandler = std::function<void(Runtime::Ref<Runtime::Texture>)>;
  using ErrorHandler = std::function<void(const std::string&)>;

  /// Below the host.
  static constexpr std::string_view Path = "/api";
  /// The largest portrait that is taken.
  static constexpr std::size_t MaxPictureBytes = 1 << 20;
  static constexpr int MaxPictureSidePixels = 1024;

  /// The service's address: `randomUserHost` followed by `Path`. Throws while the host is unset.
  static std::string GetUrl();

  /// Shared by every routine of this client, also after the client is gone.
  bool IsGetRandomUserPictureRoutineCancelled() const { return *_isCancelled; }
  void SetGetRandomUserPictureRoutineCancelled(bool isCancelled) { *_isCancelled = isCancelled; }

  /// Clears the cancel flag, then hands a portrait to `onGet` each cycle, `waitSeconds` of game
  /// time apart (-1 for none), until the flag is set. A failed request or download, or a picture
  /// address that is no http or https one, goes to `onError` and the cycles go on. A reply that
  /// cannot be read, or lists nobody, ends the routine with an error; so does an unset host.
  Runtime::Task<> GetRandomUserPictureRoutine(TextureHandler onGet, ErrorHandler onError = {},
                                              float waitSeconds = 0.25f);

 private:
  std::shared_ptr<bool> _isCancelled = std::make_shared<bool>(false);
};

}  // namespace Kovenza::RandomUserApi::Engine
