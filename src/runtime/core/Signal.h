#pragma once

#include <memory>
#include <vector>

#include "runtime/core/Error.h"
#include "runtime/core/Handler.h"
#include "runtime/core/Subscription.h"

namespace Runtime {

/// An event with any number of subscribers, called synchronously in the order they subscribed.
///
/// Handlers may emit, subscribe and unsubscribe: one who has left is not called, one who joins
/// waits for the next emission. An error in a handler is logged and the others go on.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(Signal&&) noexcept = default;
  Signal& operator=(Signal&&) noexcept = default;
  ~Signal() { Clear(); }

  /// Subscribes until `owner` is destroyed; being inactive or disabled does not matter. `handler`
  /// is a callable or a member function of the owner, and may leave the arguments out.
  template <class Owner, class Handler>
  Subscription Subscribe(Owner* owner, Handler handler) {
    return Add(owner, Detail::BindHandler<Args...>(owner, std::move(handler)));
  }

  /// Subscribes until cancelled, for subscribers that are not objects.
  template <class Handler>
  Subscription Subscribe(Handler handler) {
    return Subscribe(static_cast<const Object*>(nullptr), std::move(handler));
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Object* owner) {
    if (!_state) return;
    for (const auto& slot : _state->slots) slot->isCancelled |= slot->owner.GetObject() == owner;
  }

  /// Ends every subscription.
  void Clear() {
    if (!_state) return;
    for (const auto& slot : _state->slots) slot->isCancelled = true;
  }

  void Emit(Args... args) const {
    if (!_state) return;
    const std::shared_ptr<State> state = _state;  // A handler may destroy the signal.
    bool sawDeadSlot = false;
    ++state->depth;
    for (std::size_t i = 0, count = state->slots.size(); i < count; ++i) {
      Slot& slot = *state->slots[i];
      if (!slot.IsLive()) {
        sawDeadSlot = true;
        continue;
      }
      try {
        slot.call(slot, args...);
      } catch (...) {
        ReportCurrentException(slot.owner.GetObject());
      }
    }
    --state->depth;
    if (sawDeadSlot) state->Prune();
  }

 private:
  struct Slot : Detail::Connection {
    void (*call)(Slot&, Args...) = nullptr;
  };

  // The handler lives in its slot, so a call reaches it without a further indirection.
  template <class Handler>
  struct HandlerSlot : Slot {
    explicit HandlerSlot(Handler&& bound) : handler(std::move(bound)) { this->call = &Call; }
    static void Call(Slot& slot, Args... args) { static_cast<HandlerSlot&>(slot).handler(args...); }
    Handler handler;
  };

  struct State {
    void Prune() {
      if (depth == 0) std::erase_if(slots, [](const auto& slot) { return !slot->IsLive(); });
    }

    std::vector<std::shared_ptr<Slot>> slots;
    int depth = 0;
  };

  template <class Handler>
  Subscription Add(const Object* owner, Handler handler) {
    if (!_state) _state = std::make_shared<State>();
    // A signal that is seldom emitted must not hoard subscribers who came and went.
    if (_state->slots.size() == _state->slots.capacity()) _state->Prune();
    auto slot = std::make_shared<HandlerSlot<Handler>>(std::move(handler));
    slot->owner = Lifetime(owner);
    return Subscription(_state->slots.emplace_back(std::move(slot)));
  }

  std::shared_ptr<State> _state;
};

}  // namespace Runtime
