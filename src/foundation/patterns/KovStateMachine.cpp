/*
 * Runs a list of states in which lookups for `Change` go by exact class, while `IndexOf`,
 * `Contains` and `Remove` compare handles. `Add` links a state to this machine, `Change` makes it
 * current, and `Update` forwards to the current one.
 */
#include "foundation/patterns/KovStateMachine.h"

#include <algorithm>

namespace Kovenza::Engine::DesignPatterns::StateMachine::FSM {
namespace {

using State = IKovStateMachine::State;

const std::type_info& ClassOf(const Model::IKovState& state) { return typeid(state); }

void CheckIndex(int index, std::ptrdiff_t limit) {
  if (index < 0 || index >= limit) throw Runtime::ArgumentError("Index {} is out of range", index);
}

}  // namespace

int IKovStateMachine::IndexOf(const State& state) const {
  const auto found = std::ranges::find(GetItems(), state);
  return found == end() ? -1 : static_cast<int>(found - begin());
}

void IKovStateMachine::CopyTo(std::span<State> array, int arrayIndex) const {
  // With 5 slots and 3 states the limit is 3, so indices 0 to 2 pass. An array that is too small
  // gives a limit of 0 or less, which no index passes.
  CheckIndex(arrayIndex, std::ssize(array) - GetCount() + 1);
  std::ranges::copy(GetItems(), array.begin() + arrayIndex);
}

State IKovStateMachine::Find(const std::type_info& stateClass) const {
  for (const State& state : GetItems()) {
    // `SetItem` and `Insert` accept empty handles, so they are skipped here.
    if (state && ClassOf(*state) == stateClass) return state;
  }
  return {};
}

void KovStateMachine::Add(const State& state) {
  if (Contains(state)) return;
  if (state->GetStateMachine() != this) state->SetStateMachine(_self);
  _items.push_back(state);
}

bool KovStateMachine::Change(const std::type_info& stateClass) {
  const State next = Find(stateClass);
  if (!next) return false;
  // During `Exit` the old state is still current; during `Enter` the new one is.
  if (const State current = GetCurrentState()) current->Exit();
  SetCurrentState(next);
  next->Enter();
  return true;
}

bool KovStateMachine::Change(const State& state) { return Change(ClassOf(*state)); }

void KovStateMachine::Update() {
  // The local copy of the handle keeps a plain state alive if its own `Update` changes state or
  // clears the list.
  if (const State current = GetCurrentState()) current->Update();
}

State KovStateMachine::GetItem(int index) const {
  CheckIndex(index, GetCount());
  return _items[index];
}

void KovStateMachine::SetItem(int index, State state) {
  CheckIndex(index, GetCount());
  _items[index] = std::move(state);
}

void KovStateMachine::Insert(int index, State state) {
  // One past the end is allowed, which appends: 3 states accept 0 to 3.
  CheckIndex(index, GetCount() + 1);
  _items.insert(_items.begin() + index, std::move(state));
}

bool KovStateMachine::Remove(const State& state) {
  const int index = IndexOf(state);
  if (index >= 0) RemoveAt(index);
  return index >= 0;
}

void KovStateMachine::RemoveAt(int index) {
  CheckIndex(index, GetCount());
  _items.erase(_items.begin() + index);
}

}  // namespace Kovenza::Engine::DesignPatterns::StateMachine::FSM
