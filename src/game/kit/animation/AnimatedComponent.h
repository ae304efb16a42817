#pragma once

#include "game/kit/animation/SimpleAnimPlayer.h"

namespace Stackyard {

/// A component that stands beside a `SimpleAnimPlayer`.
class AnimatedComponent : public Runtime::Component {
 public:
  SimpleAnimPlayer& GetAnimPlayer() {
    if (!_animPlayer) _animPlayer = GetComponent<SimpleAnimPlayer>();
    return *_animPlayer;
  }

 protected:
  AnimatedComponent() = default;

  void Play(std::string_view clip) { GetAnimPlayer().PlayAnimation(clip); }

 private:
  Runtime::Ref<SimpleAnimPlayer> _animPlayer;
};

}  // namespace Stackyard
