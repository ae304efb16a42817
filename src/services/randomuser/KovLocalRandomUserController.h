#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/async/Task.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class Sprite;
}

namespace Kovenza::RandomUserApi::Engine {

/// The offline twin of `KovRandomUserApiRestClient`: it hands out a random one of `avatars`.
class KovLocalRandomUserController : public Runtime::Component {
 public:
  using SpriteHandler = std::function<void(Runtime::Ref<Runtime::Sprite>)>;
  using ErrorHandler = std::function<void(const std::string&)>;

  static void Describe(Runtime::TypeBuilder<KovLocalRandomUserController>& type);

  bool IsGetRandomUserPictureRoutineCancelled() const { return _isCancelled; }
  void SetGetRandomUserPictureRoutineCancelled(bool isCancelled) { _isCancelled = isCancelled; }

  /// Clears the cancel flag, then hands an avatar to `onGet` each cycle, `waitSeconds` of game
  /// time apart, until the flag is set. With -1 the cycles are a frame apart. `onError` is never
  /// called; an empty list ends the routine with an error.
  Runtime::Task<> GetRandomUserPictureRoutine(SpriteHandler onGet, ErrorHandler onError = {},
                                              float waitSeconds = 0.25f);

  std::vector<Runtime::Ref<Runtime::Sprite>> avatars;

 private:
  bool _isCancelled = false;
};

}  // namespace Kovenza::RandomUserApi::Engine
