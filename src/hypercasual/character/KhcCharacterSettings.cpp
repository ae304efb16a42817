/*
 * Exposes a character's tuning values and animator parameter names for editing, and turns those
 * names into the ids the animator takes. Content holds the names only; Initialize hashes them, and
 * the getters hand out the results.
 */
#include "hypercasual/character/KhcCharacterSettings.h"

#include "runtime/animation/Animator.h"

namespace Kovenza::HyperCasual::Engine::Character {

void KhcCharacterMovementSettings::Describe(
    Runtime::TypeBuilder<KhcCharacterMovementSettings>& type) {
  using Self = KhcCharacterMovementSettings;
  type.Field("SteerMode", &Self::SteerMode)
      .Field("Speed", &Self::Speed)
      .Field("AnimationSpeed", &Self::AnimationSpeed)
      .Field("RotationSpeed", &Self::RotationSpeed);
}

void KhcCharacterAnimationParameterSettings::Describe(
    Runtime::TypeBuilder<KhcCharacterAnimationParameterSettings>& type) {
  using Self = KhcCharacterAnimationParameterSettings;
  // Wraps one Parameter as a string property: both functions hold the member pointer and reach its
  // name. The setter leaves the id as it was, so a name changed after Initialize needs another
  // Initialize to take effect.
  const auto declare = [&type](const char* key, Parameter Self::* parameter) {
    type.Property(
        key, [parameter](const Self& self) { return (self.*parameter).name; },
        [parameter](Self& self, std::string name) { (self.*parameter).name = std::move(name); },
        Runtime::Mark::Editable);
  };
  declare("idleName", &Self::_idle);
  declare("deathBackwardName", &Self::_deathBackward);
  declare("deathForwardName", &Self::_deathForward);
  declare("fightIdleName", &Self::_fightIdle);
  declare("jumpName", &Self::_jump);
  declare("joyfulJumpName", &Self::_joyfulJump);
  declare("moveSpeedName", &Self::_moveSpeed);
}

void KhcCharacterAnimationParameterSettings::Initialize() {
  // The list is kept by hand: a parameter added to the class must be added here too, or its id
  // stays 0.
  for (Parameter* parameter :
       {&_idle, &_deathBackward, &_deathForward, &_fightIdle, &_jump, &_joyfulJump, &_moveSpeed}) {
    parameter->id = Runtime::Animator::Hash(parameter->name);
  }
}

}  // namespace Kovenza::HyperCasual::Engine::Character
