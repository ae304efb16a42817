#pragma once

#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "foundation/patterns/KovState.h"

namespace Kovenza::Engine::DesignPatterns::StateMachine::FSM {

/// A list of states, told apart by their exact class, of which at most one is current.
class IKovStateMachine {
 public:
  using State = Model::KovStateRef;

  virtual ~IKovStateMachine() = default;

  /// Empty before the first `Change`.
  virtual State GetCurrentState() const = 0;

  /// Adopts and appends `state`, unless it is in the list already.
  virtual void Add(const State& state) = 0;

  /// Adds a new `T`; false when there is one already.
  template <class T>
  bool Add() {
    if (Find(typeid(T))) return false;
    if constexpr (std::derived_from<T, Runtime::Asset>) {
      Add(Runtime::CreateAsset<T>());
    } else {
      Add(std::make_shared<T>());
    }
    return true;
  }

  /// Exits the current state and enters the first of exactly this class, even if they are the same.
  /// Without such a state nothing happens and the result is false.
  virtual bool Change(const std::type_info& stateClass) = 0;
  /// Goes by the class of `state`, so an earlier state of that class is the one entered.
  virtual bool Change(const State& state) = 0;
  template <class T>
  bool Change() {
    return Change(typeid(T));
  }

  virtual void Update() = 0;

  // Plain list operations: they neither adopt a state nor touch the current one. An index out of
  // range throws.
  virtual std::span<const State> GetItems() const = 0;
  virtual State GetItem(int index) const = 0;
  virtual void SetItem(int index, State state) = 0;
  virtual void Insert(int index, State state) = 0;
  virtual bool Remove(const State& state) = 0;
  virtual void RemoveAt(int index) = 0;
  virtual void Clear() = 0;

  bool IsReadOnly() const { return false; }
  int GetCount() const { return static_cast<int>(GetItems().size()); }
  /// -1 when it is not in the list.
  int IndexOf(const State& state) const;
  bool Contains(const State& state) const { return IndexOf(state) >= 0; }
  void CopyTo(std::span<State> array, int arrayIndex) const;
  auto begin() const { return GetItems().begin(); }
  auto end() const { return GetItems().end(); }

 protected:
  State Find(const std::type_info& stateClass) const;
};

class KovStateMachine : public IKovStateMachine {
 public:
  using IKovStateMachine::Add;
  using IKovStateMachine::Change;

  KovStateMachine() = default;
  KovStateMachine(const KovStateMachine&) = delete;
  KovStateMachine& operator=(const KovStateMachine&) = delete;

  State GetCurrentState() const override { return _currentState; }
  void Add(const State& state) override;
  bool Change(const std::type_info& stateClass) override;
  bool Change(const State& state) override;
  void Update() override;

  std::span<const State> GetItems() const override { return _items; }
  State GetItem(int index) const override;
  void SetItem(int index, State state) override;
  void Insert(int index, State state) override;
  bool Remove(const State& state) override;
  void RemoveAt(int index) override;
  void Clear() override { _items.clear(); }

 protected:
  virtual void SetCurrentState(State state) { _currentState = std::move(state); }

 private:
  std::vector<State> _items;
  State _currentState;
  /// Owns nothing: it is how states learn that their machine is gone.
  std::shared_ptr<IKovStateMachine> _self{this, [](IKovStateMachine*) {}};
};

}  // namespace Kovenza::Engine::DesignPatterns::StateMachine::FSM
