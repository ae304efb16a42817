#pragma once

#include "runtime/scene/Component.h"

namespace Kovenza::Engine::Systems::FireSystem::Initialization {

/// Chooses a world position at which the fire creator above it starts its fire.
class IKovFireStartPositionSetter {
 public:
  virtual ~IKovFireStartPositionSetter() = default;

  /// Makes the choice. When there is nothing to choose from, the position stays as it was.
  virtual void Execute() = 0;

  virtual Runtime::Vec3 GetFireStartPosition() const = 0;
  virtual void SetFireStartPosition(Runtime::Vec3 position) = 0;
};

class KovFireStartPositionSetter : public Runtime::Component, public IKovFireStartPositionSetter {
 public:
  static void Describe(Runtime::TypeBuilder<KovFireStartPositionSetter>& type);

  Runtime::Vec3 GetFireStartPosition() const override { return _fireStartPosition; }
  void SetFireStartPosition(Runtime::Vec3 position) override { _fireStartPosition = position; }

 private:
  Runtime::Vec3 _fireStartPosition;
};

/// The nearest point on the bounds of the nearest collider, within 100 units.
class KovNearestColliderFireStartPositionSetter : public KovFireStartPositionSetter {
 public:
  void Execute() override;
};

/// Any vertex of the first mesh at or below it, as if that mesh were on the setter's own object.
class KovRandomMeshFilterFireStartPositionSetter : public KovFireStartPositionSetter {
 public:
  void Execute() override;
};

}  // namespace Kovenza::Engine::Systems::FireSystem::Initialization
