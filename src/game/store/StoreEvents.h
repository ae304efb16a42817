#pragma once

#include "foundation/events/KovMessageBus.h"
#include "runtime/core/Ref.h"

namespace Runtime {
class Transform;
}

// Walkers learn about their stacks through a question and its answers. Whoever moves an item only
// says that something happened; every inventory then reports on its own carrier, and each walker
// picks out the report about itself.
//
//   an item is stacked:  StackHandle, answered by one StackingDone from each inventory
//   an item is removed:  one RemoveStackHandle, which each inventory overwrites in passing

namespace Kovenza::Casaloft::Engine {

struct CustomerEvent {
  /// Some customer has stacked an item. It does not say who.
  struct StackHandle : Events::KovBaseEvent {
    Runtime::Ref<Runtime::Transform> customer;
    Runtime::Ref<Runtime::Transform> collidedObject;
  };

  struct StackingDone : Events::KovBaseEvent {
    Runtime::Ref<Runtime::Transform> customer;
    bool isStackDone = false;
  };

  /// A station has taken an item from some customer. The fields are those of the customer whose
  /// inventory saw the event last, so a mover must subscribe right after its own inventory.
  struct RemoveStackHandle : Events::KovBaseEvent {
    Runtime::Ref<Runtime::Transform> customer;
    bool isWholeStackEmpty = false;
  };

  struct ReadyToPayment : Events::KovBaseEvent {
    Runtime::Ref<Runtime::Transform> CustomerTransform;
  };
};

/// As `CustomerEvent`, for workers.
struct WorkerEvent {
  struct StackHandle : Events::KovBaseEvent {
    Runtime::Ref<Runtime::Transform> employee;
  };

  struct StackingDone : Events::KovBaseEvent {
    bool isStackDone = false;
    Runtime::Ref<Runtime::Transform> employee;
  };

  struct RemoveStackHandle : Events::KovBaseEvent {
    bool isWholeStackEmpty = false;
    Runtime::Ref<Runtime::Transform> employee;
  };

  /// A hired worker is to enter the shop.
  struct SpawnWorker : Events::KovBaseEvent {};
};

struct EconomyEvent {
  /// The player has collected a money item.
  struct GetMoney : Events::KovBaseEvent {};
};

struct PlayerEvent {
  struct AddRemainItem : Events::KovBaseEvent {};
  struct RemoveItem : Events::KovBaseEvent {};
};

struct UpgradeEvent {
  struct UpgradeCharacter : Events::KovBaseEvent {};
};

}  // namespace Kovenza::Casaloft::Engine
