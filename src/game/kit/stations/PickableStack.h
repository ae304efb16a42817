#pragma once

#include <vector>

#include "game/kit/items/Pickable.h"

namespace Stackyard::Pickables {

/// The items that lie at a station, last in first out, each in a slot of the station's grid. Money
/// is also picked out of the middle, and the gaps that leaves are filled first.
class PickableStack {
 public:
  int GetCount() const { return static_cast<int>(_entries.size()); }
  bool IsEmpty() const { return _entries.empty(); }

  /// Returns the item's slot: the lowest that was free.
  int Push(Pickable& item);
  /// Empty when the stack is, and for money, which is no `Pickable` any more.
  Runtime::Ref<Pickable> Pop();
  void Remove(const Runtime::SceneObject& item);

 private:
  struct Entry {
    Runtime::Ref<Runtime::SceneObject> item;
    int slot = 0;
  };

  std::vector<Entry> _entries;
};

}  // namespace Stackyard::Pickables
