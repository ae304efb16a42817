/*
 * Passes a clip name or a speed straight on to the actor's animation player and keeps no state of
 * its own.
 */
#pragma once

#include "game/kit/animation/SimpleAnimPlayer.h"

namespace Kovenza::Casaloft::Domain {

/// Tries out an actor's clips.
class AnimPlayerExample : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<AnimPlayerExample>& type) {
    type.Field("_animPlayer", &AnimPlayerExample::_animPlayer);
  }

  void PlayAnimation(std::string_view name) { _animPlayer->PlayAnimation(name); }
  void PlaySetSpeed(float speed) { _animPlayer->SetStateSpeed(speed); }

 private:
  // Both calls go through it unchecked, so it must be set first.
  Runtime::Ref<SimpleAnimPlayer> _animPlayer;
};

}  // namespace Kovenza::Casaloft::Domain
