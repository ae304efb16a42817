#pragma once

#include "runtime/scene/Transform.h"

namespace Kovenza::Engine::AI {

enum class KovAITargetMode { MoveTargetWithoutNotice, RandomTarget, SequentialRandomTarget };

/// Decides where a character goes next. It moves nothing: the character's own code heads for
/// `GetTargetPosition` and asks whether it is there.
class IKovAITargetController {
 public:
  virtual ~IKovAITargetController() = default;

  virtual Runtime::Ref<Runtime::Transform> GetOwner() const = 0;
  virtual Runtime::Ref<Runtime::Transform> GetTarget() const = 0;
  virtual Runtime::Vec3 GetTargetPosition() const = 0;

  /// Comes before everything else.
  virtual void Initialize(Runtime::Ref<Runtime::Transform> owner) = 0;
  /// Chooses the next target and returns it, if there is one already.
  virtual Runtime::Ref<Runtime::Transform> GoToNext() = 0;
  /// Heads for the current target again, where that is now, and returns it if there is one.
  virtual Runtime::Ref<Runtime::Transform> GoToLast() = 0;
  virtual void GoToPosition(Runtime::Vec3 position) = 0;
  /// Whether the owner is nearer than `stoppingDistance`, ignoring height.
  virtual bool IsReachedToTargetPosition(float stoppingDistance) = 0;
};

class KovAITargetControllerBase : public Runtime::Component, public virtual IKovAITargetController {
 public:
  Runtime::Ref<Runtime::Transform> GetOwner() const override { return _owner; }
  Runtime::Ref<Runtime::Transform> GetTarget() const override { return _target; }
  Runtime::Vec3 GetTargetPosition() const override { return _targetPosition; }

  void Initialize(Runtime::Ref<Runtime::Transform> owner) override { _owner = std::move(owner); }
  Runtime::Ref<Runtime::Transform> GoToLast() override { return AimAt(GetTarget()); }
  void GoToPosition(Runtime::Vec3 position) override { _targetPosition = position; }
  bool IsReachedToTargetPosition(float stoppingDistance) override {
    return IsOwnerNear(GetTargetPosition(), stoppingDistance);
  }

 protected:
  /// Takes `target` and its position, unless it is empty, and returns it.
  Runtime::Ref<Runtime::Transform> AimAt(Runtime::Ref<Runtime::Transform> target) {
    if (!target) return nullptr;
    _target = target;
    _targetPosition = target->GetPosition();
    return target;
  }

  bool IsOwnerNear(Runtime::Vec3 position, float distance) const {
    return length(Runtime::Flattened(position - GetOwner()->GetPosition())) < distance;
  }

  Runtime::Ref<Runtime::Transform> _owner;
  Runtime::Ref<Runtime::Transform> _target;
  Runtime::Vec3 _targetPosition;
};

}  // namespace Kovenza::Engine::AI
