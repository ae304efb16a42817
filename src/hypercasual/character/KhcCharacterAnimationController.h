/*
 * Gives each animation of a character its own call and routes them through two private helpers.
 * The idle and jump calls go to Play; the two death calls go to Die, which sets the death flag and
 * then uses Play as well.
 */
#pragma once

#include "hypercasual/character/KhcCharacterInterfaces.h"
#include "runtime/scene/Component.h"

namespace Kovenza::HyperCasual::Engine::Character {

/// Drives a character's animator through the parameters that its settings name.
class KhcCharacterAnimationController : public Runtime::Component,
                                        public virtual IKhcCharacterAnimationController {
 public:
  using Parameters = KhcCharacterAnimationParameterSettings;

  static void Describe(Runtime::TypeBuilder<KhcCharacterAnimationController>& type);

  Runtime::Ref<Runtime::Animator> GetAnimator() override;
  void SetAnimator(Runtime::Ref<Runtime::Animator> animator) override { _animator = animator; }
  Runtime::Ref<Parameters> GetParameterSettings() const override { return _parameterSettings; }
  void SetParameterSettings(Runtime::Ref<Parameters> value) override { _parameterSettings = value; }
  bool IsDeath() const override { return _isDeath; }
  // Clearing the flag lets the movement controller run the character again; it sends nothing to
  // the animator.
  void SetDeath(bool isDeath) override { _isDeath = isDeath; }

  // The settings have no fallback search as the animator has, so content or code must set them
  // before this call.
  void Initialize() override { GetParameterSettings()->Initialize(); }
  void Move(float value) override;
  // The qualified name skips virtual dispatch: a subclass's override of Move is not called when
  // the movement stops.
  void StopMovement() override { KhcCharacterAnimationController::Move(0); }

  void PlayDeathBackwardAnimation() override { Die(&Parameters::GetDeathBackwardParameterHashId); }
  void PlayDeathForwardAnimation() override { Die(&Parameters::GetDeathForwardParameterHashId); }
  // A further animation needs an id getter in the settings and a line of this form; one that ends
  // in death goes through Die instead.
  void PlayFightIdleAnimation() override { Play(&Parameters::GetFightIdleParameterHashId); }
  void PlayIdleAnimation() override { Play(&Parameters::GetIdleParameterHashId); }
  void PlayJumpAnimation() override { Play(&Parameters::GetJumpParameterHashId); }
  void PlayJoyfulJumpAnimation() override { Play(&Parameters::GetJoyfulJumpParameterHashId); }

 private:
  using Trigger = int (Parameters::*)() const;

  void Play(Trigger trigger);
  void Die(Trigger trigger);

  Runtime::Ref<Parameters> _parameterSettings;
  Runtime::Ref<Runtime::Animator> _animator;
  bool _isDeath = false;
};

}  // namespace Kovenza::HyperCasual::Engine::Character
