#include "game/kit/player/ArcadeIdleMover.h"

#include "game/StoreConstants.h"
#include "game/kit/player/MovementDataSO.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/core/FindOnce.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/Rigidbody.h"

namespace Stackyard {

using namespace Runtime;
using namespace Kovenza::Casaloft::Engine;

namespace {

constexpr float NearlyStillSquaredSpeed = 0.3f;
/// How far ahead of its body, and at what height, the player looks for obstacles.
constexpr float LookAhead = 0.15f;
constexpr float LookHeight = 0.4f;
/// The widest step aside to round a corner, and the stride in which it is sought.
constexpr float WidestStep = 0.6f;
constexpr float StepStride = 0.1f;

}  // namespace

void ArcadeIdleMover::Describe(TypeBuilder<ArcadeIdleMover>& type) {
  type.Field("characterConfig", &ArcadeIdleMover::characterConfig)
      .Field("_rbd", &ArcadeIdleMover::_rbd)
      .Field("_movementDataSO", &ArcadeIdleMover::_movementDataSO)
      .Field("_inputChannelSo", &ArcadeIdleMover::_inputChannelSo)
      .Field("_obstacleLayers", &ArcadeIdleMover::_obstacleLayers)
      .Field("_body", &ArcadeIdleMover::_body);
}

bool ArcadeIdleMover::IsInteractable() const {
  return SquaredLength(_currentInputVector) < NearlyStillSquaredSpeed;
}

CharacterConfig& ArcadeIdleMover::GetCharacterConfig() {
  return *Runtime::FindOnce(characterConfig,
                            [] { return LoadConfig<CharacterConfig>(ConfigPaths::Character); });
}

void ArcadeIdleMover::OnCreate() {
  GetCharacterConfig().Speed.Subscribe(this, [this](float value) { speed = value; });
}

void ArcadeIdleMover::OnEnable() {
  _steering =
      _inputChannelSo->JoystickUpdate.Subscribe<&ArcadeIdleMover::HandleJoystickUpdate>(this);
  Play(StoreClips::Running);
}

void ArcadeIdleMover::OnPhysicsStep() {
  const Vec3 velocity = SteerAroundCorners(_currentInputVector);
  _rbd->velocity = Vec3(velocity.x, _rbd->velocity.y, velocity.z);
}

// Along a wall the physics slides the body by itself, but against the end of one it only slides
// as much as the joystick leans that way, often the long way round. A corner that one short step
// aside clears is rounded at full speed, on the side that needs the shorter step. Past a corner the
// way stays open for a while; along a wall met at a slant it does not, and the physics slides.
Vec3 ArcadeIdleMover::SteerAroundCorners(Vec3 velocity) const {
  if (!_body || IsNearlyZero(velocity)) return velocity;
  const Vec3 heading = glm::normalize(velocity);
  const Vec3 side(heading.z, 0, -heading.x);
  const float radius = _body->GetBounds().GetSize().x / 2;
  const auto isClearAt = [&](float shift, float reach) {
    return !IsBlocked(heading, side, shift - radius, reach) &&
           !IsBlocked(heading, side, shift, reach) &&
           !IsBlocked(heading, side, shift + radius, reach);
  };
  if (isClearAt(0, radius + LookAhead)) return velocity;
  for (float step = StepStride; step <= WidestStep + StepStride / 2; step += StepStride) {
    for (const float towards : {1.f, -1.f}) {
      const bool canStep = !IsBlocked(side * towards, heading, 0, radius + step);
      if (canStep && isClearAt(towards * step, radius + WidestStep + LookAhead)) {
        return side * towards * glm::length(velocity);
      }
    }
  }
  return velocity;
}

bool ArcadeIdleMover::IsBlocked(Vec3 heading, Vec3 side, float offset, float reach) const {
  const Vec3 origin = GetTransform().GetPosition() + Vec3(0, LookHeight, 0) + side * offset;
  return Physics::Raycast({origin, heading}, reach, _obstacleLayers).has_value();
}

void ArcadeIdleMover::HandleJoystickUpdate(Vec2 value) {
  const Vec2 heading = ClampLength(value, 1);
  _currentInputVector = Vec3(heading.x, 0, heading.y) * speed;
  if (!IsNearlyZero(_currentInputVector)) {
    GetTransform().SetRotation(LookRotation(_currentInputVector));
  }
}

}  // namespace Stackyard
