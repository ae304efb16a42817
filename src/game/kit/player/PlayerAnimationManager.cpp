/*
 * Chooses a clip anew on each joystick event while the component is enabled. Whether the player
 * carries anything is read from the stacking point's children at that moment, so a change of the
 * stack shows with the next event.
 */
#include "game/kit/player/PlayerAnimationManager.h"

#include <cmath>

#include "game/StoreConstants.h"
#include "runtime/animation/Animator.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/scene/Transform.h"

namespace Assets::Stackyard::Scripts {

using namespace Runtime;

namespace {

/// The joystick deflection that tells a nudge from a push.
constexpr float Nudge = 0.05f;

}  // namespace

void PlayerAnimationManager::Describe(TypeBuilder<PlayerAnimationManager>& type) {
  type.Field("_inputChannelSO", &PlayerAnimationManager::_inputChannelSO)
      .Field("_animator", &PlayerAnimationManager::_animator)
      .Field("stackingPoint", &PlayerAnimationManager::stackingPoint)
      .Field("dustPs", &PlayerAnimationManager::dustPs);
}

void PlayerAnimationManager::OnEnable() {
  _steering =
      _inputChannelSO->JoystickUpdate.Subscribe<&PlayerAnimationManager::HandleJoystickUpdate>(
          this);
}

void PlayerAnimationManager::HandleJoystickUpdate(Vec2 value) {
  const float length = glm::length(value);
  // Carrying is settled first and returns, so the clips for empty hands are never reached with a
  // loaded stack.
  if (stackingPoint->GetChildCount() > 0) {
    length <= Nudge ? Play(StoreClips::Carrying) : PlayWithDust(StoreClips::CarryRun);
    return;
  }

  // A push along one axis alone keeps whatever is playing.
  const bool pushesX = std::abs(value.x) >= Nudge;
  const bool pushesY = std::abs(value.y) >= Nudge;
  // A value of (0.03, 0.04) walks, as neither axis reaches 0.05, and (0.3, 0.4) runs. (0.5, 0.02)
  // matches no branch and starts neither clip nor dust.
  if (length == 0) {
    Play(StoreClips::Idle);
  } else if (!pushesX && !pushesY) {
    PlayWithDust(StoreClips::Walking);
  } else if (pushesX && pushesY) {
    PlayWithDust(StoreClips::Running);
  }
}

void PlayerAnimationManager::PlayWithDust(std::string_view clip) {
  Play(clip);
  dustPs->Play();
}

}  // namespace Assets::Stackyard::Scripts
