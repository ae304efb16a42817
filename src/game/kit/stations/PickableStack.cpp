/*
 * Keeps its entries in push order, which decides what Pop returns, and stores each grid slot
 * separately, so removing an item from the middle moves none of the others.
 */
#include "game/kit/stations/PickableStack.h"

#include <algorithm>

#include "runtime/scene/SceneObject.h"

namespace Stackyard::Pickables {

using namespace Runtime;

int PickableStack::Push(Pickable& item) {
  // The n entries take at most n slots, so among n + 1 one is free and the search below always
  // succeeds. Higher slots can be ignored. With 0, 2 and 3 taken, the new item gets slot 1.
  std::vector<bool> isTaken(_entries.size() + 1);
  for (const Entry& entry : _entries) {
    if (entry.slot < std::ssize(isTaken)) isTaken[entry.slot] = true;
  }
  const auto slot =
      static_cast<int>(std::find(isTaken.begin(), isTaken.end(), false) - isTaken.begin());
  _entries.push_back({item.GetSceneObject(), slot});
  return slot;
}

Ref<Pickable> PickableStack::Pop() {
  if (_entries.empty()) return nullptr;
  const Ref<SceneObject> item = std::move(_entries.back().item);
  _entries.pop_back();
  return item ? item->GetComponent<Pickable>() : nullptr;
}

void PickableStack::Remove(const SceneObject& item) {
  std::erase_if(_entries, [&](const Entry& entry) { return entry.item == &item; });
}

}  // namespace Stackyard::Pickables
