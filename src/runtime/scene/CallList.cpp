/*
 * Each component stores its index in the list, so removal needs no search and only blanks the
 * slot, which keeps the indices of a running loop valid.
 */
#include "runtime/scene/CallList.h"

namespace Runtime {

void CallList::Add(Component& component) {
  if ((component.GetTypeInfo().callbacks >> _callback & 1) == 0) return;
  component._callSlots[_callback] = static_cast<std::uint32_t>(_components.size());
  _components.push_back(&component);
}

void CallList::Remove(Component& component) {
  const std::uint32_t slot = std::exchange(component._callSlots[_callback], Component::NoSlot);
  if (slot == Component::NoSlot) return;
  _components[slot] = nullptr;
  _hasGaps = true;
}

void CallList::CloseGaps() {
  std::erase(_components, nullptr);
  // Erasing shifts later entries: in [A, null, B], B moves from slot 2 to 1.
  for (std::uint32_t slot = 0; slot < _components.size(); ++slot) {
    _components[slot]->_callSlots[_callback] = slot;
  }
  _hasGaps = false;
}

}  // namespace Runtime
