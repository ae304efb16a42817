/*
 * Lets a subclass start clips by name through the `SimpleAnimPlayer` on its own object, which is
 * looked up when first needed.
 */
#pragma once

#include "game/kit/animation/SimpleAnimPlayer.h"
#include "runtime/core/FindOnce.h"

namespace Stackyard {

/// A component that stands beside a `SimpleAnimPlayer`.
class AnimatedComponent : public Runtime::Component {
 public:
  SimpleAnimPlayer& GetAnimPlayer() {
    // The result is dereferenced, so the object must have its player by the first call.
    return *Runtime::FindOnce(_animPlayer, [this] { return GetComponent<SimpleAnimPlayer>(); });
  }

 protected:
  AnimatedComponent() = default;

  void Play(std::string_view clip) { GetAnimPlayer().PlayAnimation(clip); }

 private:
  Runtime::Ref<SimpleAnimPlayer> _animPlayer;
};

}  // namespace Stackyard
