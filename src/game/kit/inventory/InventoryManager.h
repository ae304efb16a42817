#pragma once

#include "game/kit/animation/AnimatedComponent.h"
#include "game/kit/inventory/IInteractor.h"
#include "game/kit/inventory/Inventory.h"
#include "game/store/StoreEvents.h"

namespace Kovenza::Casaloft::Engine {
class CustomerMover;
}

namespace Stackyard {

class ArcadeIdleMover;
namespace DataAssets::Channels {
class InputChannelSO;
}
namespace Employees {
class EmployeeMover;
}

/// Makes its object a carrier: the player, a worker or a customer, told apart by the mover beside
/// it. Stations give and take items only through this, and it reports on its stack over the bus
/// (see StoreEvents.h). It must come before a worker's mover in the object's components.
class InventoryManager : public AnimatedComponent {
 public:
  static void Describe(Runtime::TypeBuilder<InventoryManager>& type);

  bool IsPlayer() const { return static_cast<bool>(player); }
  bool IsWorker() const { return static_cast<bool>(worker); }
  bool IsCustomer() const { return static_cast<bool>(customer); }
  bool IsInteractable() const;

  /// Whether the carrier is ready for an item of this kind and has room for it.
  bool CanTakePickable(const Pickables::ItemKind& kind);
  /// Of visible items, the player and workers stack only those marked `HandlePickable`, and
  /// customers anything but money. Any other stays where it is.
  void AddPickable(Pickables::Pickable& item);

  bool ContainsPickable(const Pickables::ItemKind& kind);
  /// Both give an empty reference when there is nothing to take.
  Runtime::Ref<Pickables::Pickable> TakePickable(const Pickables::ItemKind& kind);
  Runtime::Ref<Pickables::Pickable> TakeRandomPickable();

  bool isCustomerLoaded() const { return _inventoryVisible.IsLoaded(); }
  bool isCustomerUnLoaded() const { return _inventoryVisible.IsUnLoaded(); }
  bool isWorkerLoaded() const { return _inventoryVisible.IsLoaded(); }
  bool isWorkerUnLoaded() const { return _inventoryVisible.IsUnLoaded(); }

  /// Of both inventories, while this is enabled.
  Runtime::Signal<const Pickables::ItemKind&> PickableAdded;
  Runtime::Signal<const Pickables::ItemKind&> PickableRemoved;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _relays.Clear(); }

 private:
  using CustomerEvent = Kovenza::Casaloft::Engine::CustomerEvent;
  using WorkerEvent = Kovenza::Casaloft::Engine::WorkerEvent;

  InventoryBase& GetInventory(const Pickables::ItemKind& kind);
  void StackForStaff(Pickables::Pickable& item);
  void StackForCustomer(Pickables::Pickable& item);
  void BindStackHeight(Kovenza::Casaloft::Engine::UpgradeBaseConfig& config);

  void CustomerStackHandler();
  void WorkerStackHandler();
  void CustomerStackRemoverHandler(CustomerEvent::RemoveStackHandle& report);
  void WorkerStackRemoverHandler(WorkerEvent::RemoveStackHandle& report);

  InventoryInvisible _inventoryInvisible;
  InventoryVisible _inventoryVisible;
  Runtime::Ref<DataAssets::Channels::InputChannelSO> _inputChannelSo;

  Runtime::Ref<IInteractor> _interactor;
  InteractionAllower _defaultInteractor;
  Runtime::Ref<Kovenza::Casaloft::Engine::CustomerMover> customer;
  Runtime::Ref<ArcadeIdleMover> player;
  Runtime::Ref<Employees::EmployeeMover> worker;
  Runtime::SubscriptionBag _relays;
  /// These go on while disabled, and are made anew by each enable.
  Runtime::SubscriptionBag _bindings;
};

}  // namespace Stackyard
