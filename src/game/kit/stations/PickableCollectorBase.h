#pragma once

#include <functional>

#include "game/kit/inventory/CarrierRoutines.h"
#include "game/kit/items/RowColumnHeight.h"
#include "game/kit/stations/PickableStack.h"

class SimpleAnimPlayer;
namespace Runtime {
class BoxCollider;
}
namespace Kovenza::Casaloft::Engine {
class UpgradeBaseConfig;
}

namespace Stackyard::Pickables {

/// A station whose work can be sped up.
class IUpgradable {
 public:
  virtual ~IUpgradable() = default;

  virtual void Upgrade() = 0;
};

/// A fixed place of the shop that exchanges items with the carriers in its trigger, and keeps a
/// stack of ready items.
///
/// The station named "Cashier" only trades while the player or a hired cashier stands in it. It
/// switches its first box collider off when the player leaves, so it needs a second trigger that
/// stays on.
class PickableCollectorBase : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<PickableCollectorBase>& type);

  /// The kind that this station hands out.
  virtual ItemKind GetPool() const = 0;

  /// Takes the top ready item; empty when there is none.
  Runtime::Ref<Pickable> GetPickable() { return SpawnedPickables.Pop(); }
  int GetReadyCount() const { return SpawnedPickables.GetCount(); }

  /// Opens the station, also for the carriers who are already inside.
  void OnInteraction();

  Runtime::BoxCollider& GetCollider();
  /// That of the object named "MainCharacter".
  SimpleAnimPlayer& GetAnimPlayer();

  /// Carriers who enter are served only while this is true.
  bool canSell = false;

 protected:
  /// Closes the station named "Cashier". The stations of the shop replace this step, so they begin
  /// as their scene sets them.
  void OnCreate() override;
  void OnTriggerEnter(Runtime::Collider& other) override;
  void OnTriggerStay(Runtime::Collider& other) override;
  void OnTriggerExit(Runtime::Collider& other) override;

  /// The exchange with one carrier. It is stopped when the carrier leaves, and must end when the
  /// carrier is gone.
  virtual Runtime::Task<> CollectFromPlayer(Runtime::Ref<InventoryManager> carrier) = 0;

  bool IsFull(const PickableStack& stack) const;
  /// A new item of the station's own kind, standing at `position`.
  Pickable& MakeItem(Runtime::Vec3 position) const;
  /// Jumps the item into a slot of the grid that stands on `pivot`.
  void JumpOrganized(Pickable& item, Runtime::Transform& pivot, int index,
                     std::function<void()> onComplete = {}) const;

  Stackyard::RowColumnHeight RowColumnHeight;
  float JumpDuration = 0.5f;  ///< Seconds.
  Runtime::Ref<Kovenza::Casaloft::Engine::UpgradeBaseConfig> UpgradeConfig;
  PickableStack SpawnedPickables;

 private:
  bool IsCashier() const;
  bool IsPlayerAtCashier(const Runtime::Collider& other) const;
  void Close();

  Runtime::Ref<Runtime::BoxCollider> collider;
  Runtime::Ref<SimpleAnimPlayer> _animPlayer;
  CarrierRoutines _routines;
};

}  // namespace Stackyard::Pickables
