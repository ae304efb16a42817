#pragma once

#include "game/kit/items/ObjectPoolerSO.h"
#include "game/kit/items/Pickable.h"

namespace Stackyard::DataAssets::Pools {

/// The pool of one kind of item, and that kind's identity everywhere in the game.
class PickablePoolerSO : public ObjectPoolerSO<Pickables::Pickable> {
 public:
  Runtime::Ref<Pickables::Pickable> TakeFromPool() override {
    const Runtime::Ref<Pickables::Pickable> item = ObjectPoolerSO::TakeFromPool();
    item->Pool = this;
    return item;
  }

  /// The kind's data, without taking an item.
  const Pickables::PickableData& PeekData() const { return _behaviour->GetPickableData(); }
};

}  // namespace Stackyard::DataAssets::Pools
