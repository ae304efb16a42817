/*
 * Hands out random avatars from a local list in an endless cycle of wait, cancel check, pick and
 * callback. The cancel flag lives in the controller, so its routines share it.
 */
#include "services/randomuser/KovLocalRandomUserController.h"

#include "runtime/async/Wait.h"
#include "runtime/core/Random.h"
#include "runtime/graphics/Texture.h"

namespace Kovenza::RandomUserApi::Engine {
namespace {

// Compared for equality, which is exact for -1. Another negative value is passed on as a number of
// seconds.
constexpr float NoWait = -1;

Runtime::Task<> Hand(Runtime::Ref<KovLocalRandomUserController> self,
                     KovLocalRandomUserController::SpriteHandler onGet, float waitSeconds) {
  // Only a cancel set after this line counts.
  self->SetGetRandomUserPictureRoutineCancelled(false);
  for (bool isFirst = true;; isFirst = false) {
    // Nothing else in a cycle waits, so even without a wait the frame goes on between cycles.
    if (!isFirst)
      co_await (waitSeconds == NoWait ? Runtime::NextFrame() : Runtime::Seconds(waitSeconds));
    if (self->IsGetRandomUserPictureRoutineCancelled()) co_return;
    // Read anew each cycle, so a changed list takes effect at the next pick, and one emptied
    // midway throws.
    const auto& avatars = self->avatars;
    if (avatars.empty()) throw Runtime::Error("{} has no avatars", self->GetDebugName());
    onGet(avatars[Runtime::Random::Current().Range(0, static_cast<int>(avatars.size()))]);
    // The callback may itself have cancelled; this ends the routine without one more wait.
    if (self->IsGetRandomUserPictureRoutineCancelled()) co_return;
  }
}

}  // namespace

void KovLocalRandomUserController::Describe(
    Runtime::TypeBuilder<KovLocalRandomUserController>& type) {
  type.Field("avatars", &KovLocalRandomUserController::avatars);
}

Runtime::Task<> KovLocalRandomUserController::GetRandomUserPictureRoutine(SpriteHandler onGet,
                                                                          ErrorHandler /*onError*/,
                                                                          float waitSeconds) {
  return Hand(this, std::move(onGet), waitSeconds);
}

}  // namespace Kovenza::RandomUserApi::Engine
