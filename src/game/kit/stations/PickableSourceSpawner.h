#pragma once

#include "game/kit/stations/PickableCollectorBase.h"
#include "game/kit/utils/IntervalTimer.h"

namespace Kovenza::Casaloft::Engine {
class CharacterConfig;
}

namespace Stackyard::Pickables {

/// Folds boxes on a timer until its stack is full, and hands them to carriers who stand still in
/// it. Its stack height and its pace follow `CharacterConfig`.
class PickableSourceSpawner : public PickableCollectorBase, public IUpgradable {
 public:
  static void Describe(Runtime::TypeBuilder<PickableSourceSpawner>& type);

  ItemKind GetPool() const override { return _poolerSO; }
  void Upgrade() override { ++_workSpeedMultiplier; }

  void Spawn();
  /// Plays or stops the folding animation.
  void MyMethod(bool active);

 protected:
  void OnCreate() override {}
  void OnEnable() override;
  void OnPhysicsStep() override;
  Runtime::Task<> CollectFromPlayer(Runtime::Ref<InventoryManager> carrier) override;

 private:
  ItemKind _poolerSO;
  Runtime::Ref<Runtime::Transform> _stackingPoint;
  Runtime::Ref<SimpleAnimPlayer> FoldingAnim;
  float _oreExtractionSec = 1;  ///< Between two boxes made, before any upgrade.
  float _pickingTime = 0.15f;   ///< Seconds between two boxes handed over.
  Runtime::Ref<Kovenza::Casaloft::Engine::CharacterConfig> CharacterConfig;

  IntervalTimer _currentTimer;
  bool _isPaused = false;  ///< The pile was full at the last step.
  int _workSpeedMultiplier = 0;
  Runtime::SubscriptionBag _bindings;
};

}  // namespace Stackyard::Pickables
