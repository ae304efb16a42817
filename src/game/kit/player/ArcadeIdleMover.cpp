#include "game/kit/player/ArcadeIdleMover.h"

#include "game/StoreConstants.h"
#include "game/kit/player/MovementDataSO.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/physics/Rigidbody.h"

namespace Stackyard {

using namespace Runtime;
using namespace Kovenza::Casaloft::Engine;

namespace {

constexpr float NearlyStillSquaredSpeed = 0.3f;

}  // namespace

void ArcadeIdleMover::Describe(TypeBuilder<ArcadeIdleMover>& type) {
  type.Field("characterConfig", &ArcadeIdleMover::characterConfig)
      .Field("_rbd", &ArcadeIdleMover::_rbd)
      .Field("_movementDataSO", &ArcadeIdleMover::_movementDataSO)
      .Field("_inputChannelSo", &ArcadeIdleMover::_inputChannelSo);
}

bool ArcadeIdleMover::IsInteractable() const {
  return SquaredLength(_currentInputVector) < NearlyStillSquaredSpeed;
}

CharacterConfig& ArcadeIdleMover::GetCharacterConfig() {
  return LoadOnce(characterConfig, ConfigPaths::Character);
}

void ArcadeIdleMover::OnCreate() {
  GetCharacterConfig().Speed.Subscribe(this, [this](float value) { speed = value; });
}

void ArcadeIdleMover::OnEnable() {
  _steering =
      _inputChannelSo->JoystickUpdate.Subscribe(this, &ArcadeIdleMover::HandleJoystickUpdate);
  Play(StoreClips::Running);
}

void ArcadeIdleMover::OnPhysicsStep() {
  _rbd->velocity = Vec3(_currentInputVector.x, _rbd->velocity.y, _currentInputVector.z);
}

void ArcadeIdleMover::HandleJoystickUpdate(Vec2 value) {
  const Vec2 heading = ClampLength(value, 1);
  _currentInputVector = Vec3(heading.x, 0, heading.y) * speed;
  if (!IsNearlyZero(_currentInputVector)) {
    GetTransform().SetRotation(LookRotation(_currentInputVector));
  }
}

}  // namespace Stackyard
