#pragma once

#include "game/kit/animation/AnimatedComponent.h"
#include "game/kit/inventory/IInteractor.h"
#include "game/kit/player/InputChannelSO.h"

namespace Runtime {
class Collider;
class Rigidbody;
}  // namespace Runtime
namespace Kovenza::Casaloft::Engine {
class CharacterConfig;
}

namespace Stackyard {

namespace DataAssets {
class MovementDataSO;
}

/// The player: runs where the joystick points, at the speed of `CharacterConfig`. Against the
/// corner of an obstacle in `_obstacleLayers` it steps aside around it rather than pressing on.
class ArcadeIdleMover : public AnimatedComponent, public IInteractor {
 public:
  static void Describe(Runtime::TypeBuilder<ArcadeIdleMover>& type);

  /// Stations hand the player items only while it stands nearly still.
  bool IsInteractable() const override;

  Kovenza::Casaloft::Engine::CharacterConfig& GetCharacterConfig();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnDisable() override { _steering.Cancel(); }

 private:
  void HandleJoystickUpdate(Runtime::Vec2 value);
  /// `velocity`, or a step sideways when an obstacle's corner lies just to one side of the way.
  Runtime::Vec3 SteerAroundCorners(Runtime::Vec3 velocity) const;
  /// Whether something lies within `reach` along `heading`, on a line `offset` to the `side`.
  bool IsBlocked(Runtime::Vec3 heading, Runtime::Vec3 side, float offset, float reach) const;

  Runtime::Ref<Kovenza::Casaloft::Engine::CharacterConfig> characterConfig;
  Runtime::Ref<Runtime::Rigidbody> _rbd;
  Runtime::Ref<DataAssets::MovementDataSO> _movementDataSO;
  Runtime::Ref<DataAssets::Channels::InputChannelSO> _inputChannelSo;
  /// What the player walks around: the solid scenery, not the triggers.
  Runtime::LayerMask _obstacleLayers;
  Runtime::Ref<Runtime::Collider> _body;  ///< Its width is the player's.

  float speed = 0;                    ///< Units per second.
  Runtime::Vec3 _currentInputVector;  ///< The velocity that the joystick last asked for.
  Runtime::Subscription _steering;
};

}  // namespace Stackyard
