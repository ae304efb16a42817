#pragma once

#include <string>

#include "hypercasual/KhcSteerMode.h"
#include "runtime/scene/Asset.h"

namespace Kovenza::HyperCasual::Engine::Character {

class KhcCharacterMovementSettings : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<KhcCharacterMovementSettings>& type);

  KhcSteerMode SteerMode = KhcSteerMode::Horizontal;
  float Speed = 7;              ///< Units per second.
  float AnimationSpeed = 2.5f;  ///< The animator's move speed while the character moves.
  float RotationSpeed = 100;    ///< Degrees per second at full input.
};

/// The names of the animator's parameters, and the ids that address them.
class KhcCharacterAnimationParameterSettings : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<KhcCharacterAnimationParameterSettings>& type);

  /// Computes the ids, which address nothing until then.
  virtual void Initialize();

  /// Triggers.
  int GetIdleParameterHashId() const { return _idle.id; }
  int GetDeathBackwardParameterHashId() const { return _deathBackward.id; }
  int GetDeathForwardParameterHashId() const { return _deathForward.id; }
  int GetFightIdleParameterHashId() const { return _fightIdle.id; }
  int GetJumpParameterHashId() const { return _jump.id; }
  int GetJoyfulJumpParameterHashId() const { return _joyfulJump.id; }
  /// A float.
  int GetMoveSpeedParameterHashId() const { return _moveSpeed.id; }

 private:
  struct Parameter {
    std::string name;
    int id = 0;
  };

  Parameter _idle{"Idle"};
  Parameter _deathBackward{"DeathBackward"};
  Parameter _deathForward{"DeathForward"};
  Parameter _fightIdle{"FightIdle"};
  Parameter _jump{"Jump"};
  Parameter _joyfulJump{"JoyfulJump"};
  Parameter _moveSpeed{"MoveSpeed"};
};

}  // namespace Kovenza::HyperCasual::Engine::Character
