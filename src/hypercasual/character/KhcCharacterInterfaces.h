#pragma once

#include "hypercasual/character/KhcCharacterSettings.h"

namespace Runtime {
class Animator;
}

// The exchangeable parts of a character. In the kit's own, a collaborator that is not set is looked
// for on first use: on the part's object, then in its children.

namespace Kovenza::HyperCasual::Engine::Character {

class IKhcCharacterAnimationController {
 public:
  virtual ~IKhcCharacterAnimationController() = default;

  virtual Runtime::Ref<Runtime::Animator> GetAnimator() = 0;
  virtual void SetAnimator(Runtime::Ref<Runtime::Animator> animator) = 0;
  virtual Runtime::Ref<KhcCharacterAnimationParameterSettings> GetParameterSettings() const = 0;
  virtual void SetParameterSettings(Runtime::Ref<KhcCharacterAnimationParameterSettings> value) = 0;

  /// A death animation sets it, which ends all movement until a game clears it.
  virtual bool IsDeath() const = 0;
  virtual void SetDeath(bool isDeath) = 0;

  /// Must run before anything is played.
  virtual void Initialize() = 0;

  /// Sets the move speed.
  virtual void Move(float value) = 0;
  virtual void StopMovement() = 0;

  /// Each stops the movement first.
  virtual void PlayDeathBackwardAnimation() = 0;
  virtual void PlayDeathForwardAnimation() = 0;
  virtual void PlayFightIdleAnimation() = 0;
  virtual void PlayIdleAnimation() = 0;
  virtual void PlayJumpAnimation() = 0;
  virtual void PlayJoyfulJumpAnimation() = 0;
};

/// Two axes, each from -1 to 1.
class IKhcCharacterInputController {
 public:
  virtual ~IKhcCharacterInputController() = default;

  virtual float GetHorizontalAxisValue() = 0;
  virtual void SetHorizontalAxisValue(float value) = 0;
  virtual float GetVerticalAxisValue() = 0;
  virtual void SetVerticalAxisValue(float value) = 0;
};

/// What both the character's root and its movement work with.
class IKhcCharacterPartsUser {
 public:
  virtual ~IKhcCharacterPartsUser() = default;

  virtual Runtime::Ref<IKhcCharacterAnimationController> GetAnimationController() = 0;
  virtual void SetAnimationController(Runtime::Ref<IKhcCharacterAnimationController> value) = 0;
  virtual Runtime::Ref<IKhcCharacterInputController> GetInputController() = 0;
  virtual void SetInputController(Runtime::Ref<IKhcCharacterInputController> value) = 0;
};

/// Each `Move` covers the current frame.
class IKhcCharacterMovementController : public virtual IKhcCharacterPartsUser {
 public:
  virtual Runtime::Ref<KhcCharacterMovementSettings> GetSettings() const = 0;
  virtual void SetSettings(Runtime::Ref<KhcCharacterMovementSettings> settings) = 0;

  /// By the input controller, on the axes of the steer mode.
  virtual void Move() = 0;
  virtual void Move(float horizontalAxisValue) = 0;
  /// The character always runs: at full speed while the vertical value is 0, else at that share of
  /// it. The horizontal value turns it.
  virtual void Move(float horizontalAxisValue, float verticalAxisValue) = 0;
};

class IKhcCharacterController : public virtual IKhcCharacterPartsUser {
 public:
  virtual Runtime::Ref<IKhcCharacterMovementController> GetMovementController() = 0;
  virtual void SetMovementController(Runtime::Ref<IKhcCharacterMovementController> value) = 0;
};

}  // namespace Kovenza::HyperCasual::Engine::Character
