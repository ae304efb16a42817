/*
 * Routes each item to the visible or the invisible inventory by its IsVisible flag and reports on
 * the visible stack over the message bus. OnEnable looks for the three movers, and the references
 * it finds decide the carrier's role in the other methods. Stacking by a worker or customer
 * publishes a StackHandle, which is answered with a StackingDone. A RemoveStackHandle is answered
 * in place, by filling in the event itself.
 */
#include "game/kit/inventory/InventoryManager.h"

#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/player/ArcadeIdleMover.h"
#include "game/kit/player/InputChannelSO.h"
#include "game/kit/workers/EmployeeMover.h"
#include "game/store/customers/CustomerMover.h"
#include "game/store/money/CollectableMoney.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/async/Timers.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"

namespace Stackyard {

using namespace Runtime;
using namespace Kovenza::Casaloft::Engine;
using Kovenza::Reactive::Engine::KovMessageBus;
using Pickables::ItemKind;
using Pickables::Pickable;

namespace {

// Both are longer than the 0.3 seconds an item takes to reach its slot in the visible stack, so
// the reports come after it has landed. Keep them so if that time changes.
constexpr float CustomerReportSeconds = 0.5f;
constexpr float WorkerReportSeconds = 0.4f;

}  // namespace

void InventoryManager::Describe(TypeBuilder<InventoryManager>& type) {
  type.Field("_inventoryInvisible", &InventoryManager::_inventoryInvisible)
      .Field("_inventoryVisible", &InventoryManager::_inventoryVisible)
      .Field("_inputChannelSo", &InventoryManager::_inputChannelSo);
}

void InventoryManager::OnCreate() {
  _interactor = GetComponent<IInteractor>();
  // These two subscriptions are made once and kept in neither bag, so enabling and disabling leave
  // them alone.
  KovMessageBus::OnEvent<WorkerEvent::RemoveStackHandle>()
      .Subscribe<&InventoryManager::WorkerStackRemoverHandler>(this);
  KovMessageBus::OnEvent<CustomerEvent::RemoveStackHandle>()
      .Subscribe<&InventoryManager::CustomerStackRemoverHandler>(this);
}

void InventoryManager::OnEnable() {
  customer = GetComponent<CustomerMover>();
  player = GetComponent<ArcadeIdleMover>();
  worker = GetComponent<Employees::EmployeeMover>();

  // Passes the signals of both inventories on as this object's own, so listeners need not know
  // where an item went. OnDisable clears the relays; otherwise the next enable would add a second
  // set and each change would be signalled twice.
  const auto relay = [this](InventoryBase& inventory) {
    _relays.Add(inventory.PickableAdded.Subscribe(
        this, [this](const ItemKind& kind) { PickableAdded.Emit(kind); }));
    _relays.Add(inventory.PickableRemoved.Subscribe(
        this, [this](const ItemKind& kind) { PickableRemoved.Emit(kind); }));
  };
  relay(_inventoryInvisible);
  relay(_inventoryVisible);

  // Without this, another enable would subscribe again and one StackHandle would be answered
  // twice.
  _bindings.Clear();
  _bindings.Add(KovMessageBus::OnEvent<CustomerEvent::StackHandle>()
                    .Subscribe<&InventoryManager::CustomerStackHandler>(this));
  _bindings.Add(KovMessageBus::OnEvent<WorkerEvent::StackHandle>()
                    .Subscribe<&InventoryManager::WorkerStackHandler>(this));
  // A config is dereferenced only for the role that was found, so content need assign just the one
  // that matches.
  if (player) BindStackHeight(*_inventoryVisible.CharacterUpgradeConfig);
  if (worker) BindStackHeight(*_inventoryVisible.WorkerUpgradeConfig);
  if (customer) BindStackHeight(*_inventoryVisible.CustomerUpgradeConfig);
}

void InventoryManager::BindStackHeight(UpgradeBaseConfig& config) {
  // A new capacity reaches the stack through this, so IsCapacityFull follows an upgrade without
  // another enable.
  _bindings.Add(config.EntityStackCapacity.Subscribe(
      this, [this](int capacity) { _inventoryVisible.SetHeight(capacity); }));
}

bool InventoryManager::IsInteractable() const {
  return _interactor ? _interactor->IsInteractable() : _defaultInteractor.IsInteractable();
}

InventoryBase& InventoryManager::GetInventory(const ItemKind& kind) {
  // AddPickable reads the same flag from the item, while this reads it from the kind. The two must
  // agree, or an item would be put in one inventory and looked for in the other.
  if (kind->PeekData().IsVisible) return _inventoryVisible;
  return _inventoryInvisible;
}

bool InventoryManager::CanTakePickable(const ItemKind& kind) {
  return IsInteractable() && GetInventory(kind).CanTakePickable(kind);
}

void InventoryManager::AddPickable(Pickable& item) {
  if (!item.GetPickableData().IsVisible) {
    _inventoryInvisible.AddPickable(item);
  } else if (customer) {
    // The role is tested before the `HandlePickable` mark, so customers also stack items without
    // it.
    if (!item.GetComponent<CollectableMoney>()) StackForCustomer(item);
  } else if (item.GetComponent<HandlePickable>()) {
    StackForStaff(item);
  }
}

void InventoryManager::StackForStaff(Pickable& item) {
  _inventoryVisible.AddPickable(item);
  if (player) Log::Commentary("PLAYER STACKED");
  if (worker) {
    Log::Commentary("WORKER STACKED");
    // Published at once, after the item is in the stack; for workers the wait is in
    // WorkerStackHandler.
    KovMessageBus::Publish(WorkerEvent::StackHandle());
  }
}

void InventoryManager::StackForCustomer(Pickable& item) {
  _inventoryVisible.AddPickable(item);
  // For customers the wait comes before the StackHandle, and CustomerStackHandler then answers
  // without a further one.
  After(this, CustomerReportSeconds, [] {
    KovMessageBus::Publish(CustomerEvent::StackHandle());
    Log::Commentary("CUSTOMER STACKED");
  });
}

bool InventoryManager::ContainsPickable(const ItemKind& kind) {
  return GetInventory(kind).ContainsPickable(kind);
}

Ref<Pickable> InventoryManager::TakePickable(const ItemKind& kind) {
  return GetInventory(kind).TryTakePickable(kind);
}

Ref<Pickable> InventoryManager::TakeRandomPickable() {
  // When both are empty this still asks the visible one, which gives an empty reference.
  if (_inventoryInvisible.IsEmpty()) return _inventoryVisible.TakeRandomPickable();
  // The draw is made only when both hold something: 0.7 takes from the pockets, 0.3 from the
  // visible stack. It picks just the inventory; within it, the first kind that has items gives up
  // its top one.
  if (_inventoryVisible.IsEmpty() || Random::Current().Value() > 0.5f) {
    return _inventoryInvisible.TakeRandomPickable();
  }
  return _inventoryVisible.TakeRandomPickable();
}

void InventoryManager::CustomerStackHandler() {
  KovMessageBus::Publish(
      CustomerEvent::StackingDone{.customer = GetTransform(), .isStackDone = isCustomerLoaded()});
}

void InventoryManager::WorkerStackHandler() {
  // The stack is looked at after the wait, so items that come or go in the meantime count.
  After(this, WorkerReportSeconds, [this] {
    KovMessageBus::Publish(
        WorkerEvent::StackingDone{.isStackDone = isWorkerLoaded(), .employee = GetTransform()});
  });
}

void InventoryManager::CustomerStackRemoverHandler(CustomerEvent::RemoveStackHandle& report) {
  // The event also reaches carriers of other roles, which must leave the report as it is.
  if (!customer) return;
  report.customer = GetTransform();
  report.isWholeStackEmpty = isCustomerUnLoaded();
  Log::Commentary(report.isWholeStackEmpty ? "CUSTOMER EMPTY STACK" : "CUSTOMER NOT EMPTY STACK");
}

void InventoryManager::WorkerStackRemoverHandler(WorkerEvent::RemoveStackHandle& report) {
  if (!worker) return;
  report.employee = GetTransform();
  report.isWholeStackEmpty = isWorkerUnLoaded();
  Log::Commentary(report.isWholeStackEmpty ? "EMPTY STACK" : "NOT EMPTY STACK");
  if (report.isWholeStackEmpty) worker->Test();
}

}  // namespace Stackyard
