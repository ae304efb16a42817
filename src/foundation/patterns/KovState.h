#pragma once

#include <memory>

#include "runtime/scene/Asset.h"

namespace Kovenza::Engine::DesignPatterns::StateMachine::FSM {

class IKovStateMachine;

namespace Model {

class IKovState {
 public:
  virtual ~IKovState() = default;

  /// The machine that last adopted this state; null before that and once it is gone.
  virtual IKovStateMachine* GetStateMachine() const = 0;
  virtual void SetStateMachine(std::weak_ptr<IKovStateMachine> machine) = 0;

  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual void Update() = 0;
};

/// The base of states written in code.
class KovState : public IKovState {
 public:
  IKovStateMachine* GetStateMachine() const override { return _machine.lock().get(); }
  void SetStateMachine(std::weak_ptr<IKovStateMachine> machine) override {
    _machine = std::move(machine);
  }

 private:
  std::weak_ptr<IKovStateMachine> _machine;
};

/// The base of states that are tuned in content.
class KovCustomAssetState : public Runtime::Asset, public KovState {};

/// A handle to a state of either kind. Using an empty one, or that of a destroyed asset, throws.
class KovStateRef {
 public:
  KovStateRef() = default;
  template <std::derived_from<IKovState> T>
  KovStateRef(std::shared_ptr<T> state) : _plain(std::move(state)) {}
  template <std::derived_from<IKovState> T>
  KovStateRef(const Runtime::Ref<T>& asset) : _asset(asset) {}

  IKovState* Get() const { return _plain ? _plain.get() : _asset.Get(); }
  IKovState& operator*() const { return _plain ? *_plain : *_asset; }
  IKovState* operator->() const { return &**this; }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const KovStateRef&) const = default;

 private:
  std::shared_ptr<IKovState> _plain;
  Runtime::Ref<IKovState> _asset;
};

}  // namespace Model
}  // namespace Kovenza::Engine::DesignPatterns::StateMachine::FSM
