#pragma once

#include "game/kit/animation/AnimatedComponent.h"
#include "game/kit/player/InputChannelSO.h"

namespace Runtime {
class Animator;
class ParticleSystem;
}  // namespace Runtime

namespace Assets::Stackyard::Scripts {

/// Picks the player's clip from the joystick and from whether it carries anything.
class PlayerAnimationManager : public ::Stackyard::AnimatedComponent {
 public:
  static void Describe(Runtime::TypeBuilder<PlayerAnimationManager>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override { _steering.Cancel(); }

 private:
  void HandleJoystickUpdate(Runtime::Vec2 value);
  void PlayWithDust(std::string_view clip);

  Runtime::Ref<::Stackyard::DataAssets::Channels::InputChannelSO> _inputChannelSO;
  Runtime::Ref<Runtime::Animator> _animator;
  /// The pivot of the player's visible inventory.
  Runtime::Ref<Runtime::Transform> stackingPoint;
  Runtime::Ref<Runtime::ParticleSystem> dustPs;
  Runtime::Subscription _steering;
};

}  // namespace Assets::Stackyard::Scripts
