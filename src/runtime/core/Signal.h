#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/Error.h"
#include "runtime/core/Handler.h"
#include "runtime/core/Object.h"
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
  Signal& operator=(Signal&& other) noexcept {
    if (this != &other) {
      LetGo();
      _state = std::move(other._state);
    }
    return *this;
  }
  ~Signal() {
    Clear();
    LetGo();
  }

  /// Subscribes until `owner` is destroyed; being inactive or disabled does not matter. `handler`
  /// is a callable, and may leave the arguments out.
  template <class Owner, class Handler>
  Subscription Subscribe(Owner* owner, Handler handler) {
    return Add(owner, Detail::BindHandler<Args...>(std::move(handler)));
  }

  /// As above, with the member function `Member` of `owner` as the handler:
  /// `Subscribe<&Till::HandleSale>(this)`.
  template <auto Member, class Owner>
  Subscription Subscribe(Owner* owner) {
    return Add(owner, Detail::BindMember<Member, Args...>(owner));
  }

  /// Subscribes until cancelled, for subscribers that are not objects.
  template <class Handler>
  Subscription Subscribe(Handler handler) {
    return Subscribe(static_cast<const Object*>(nullptr), std::move(handler));
  }

  /// Ends every subscription of `owner`.
  void Unsubscribe(const Object* owner) {
    if (!_state) return;
    _state->ForEach([owner](Slot& slot) {
      if (slot.owner.GetObject() == owner) slot.isCancelled = true;
    });
    _state->NoteLeaving();
  }

  /// Ends every subscription.
  void Clear() {
    if (!_state) return;
    _state->ForEach([](Slot& slot) { slot.isCancelled = true; });
    _state->NoteLeaving();
  }

  void Emit(Args... args) const {
    if (!_state) return;
    // A handler may destroy the signal, which then leaves the state to the outermost emission.
    State& state = *_state;
    // While it emits, the slots stay where they are: those who join wait aside.
    ++state.depth;
    // The loop is a few instructions around a call: within one line of code it runs at about a
    // call's speed, while a line boundary inside it costs more than the rest of the loop.
    [[clang::code_align(64)]] for (Slot& slot : state.slots) {
      // Until an object expires or someone leaves, the subscribers last seen alive still are.
      if (state.liveAt != Object::CountExpiries() && !slot.IsLive()) {
        state.hasDeadSlots = true;
        continue;
      }
      try {
        slot.call(slot, args...);
      } catch (...) {
        ReportCurrentException(slot.owner.GetObject());
      }
    }
    if (--state.depth == 0) {
      state.Settle();
      const std::shared_ptr<State> last = std::move(state.orphan);
    }
  }

 private:
  /// One subscriber, its handler held in place when it is small and plain, so that an emission
  /// walks one array.
  struct Slot {
    using Storage = std::byte[3 * sizeof(void*)];

    template <class Handler>
    static constexpr bool IsHeldInPlace =
        sizeof(Handler) <= sizeof(Storage) && alignof(Handler) <= alignof(void*) &&
        std::is_trivially_copyable_v<Handler>;

    template <class Handler>
    Slot(const Object* subscriber, std::uint64_t slotId, Handler handler)
        : owner(subscriber), id(slotId) {
      if constexpr (IsHeldInPlace<Handler>) {
        new (storage) Handler(std::move(handler));
        call = [](Slot& slot, Args... args) { (*slot.template Held<Handler>())(args...); };
      } else {
        new (storage) Handler*(new Handler(std::move(handler)));
        call = [](Slot& slot, Args... args) { (**slot.template Held<Handler*>())(args...); };
        destroy = [](Slot& slot) { delete *slot.template Held<Handler*>(); };
      }
    }
    Slot(Slot&& other) noexcept
        : owner(std::move(other.owner)),
          id(other.id),
          isCancelled(other.isCancelled),
          call(other.call),
          destroy(std::exchange(other.destroy, nullptr)) {
      std::memcpy(storage, other.storage, sizeof(Storage));
    }
    Slot& operator=(Slot&& other) noexcept {
      if (this == &other) return *this;
      if (destroy) destroy(*this);
      owner = std::move(other.owner);
      id = other.id;
      isCancelled = other.isCancelled;
      call = other.call;
      destroy = std::exchange(other.destroy, nullptr);
      std::memcpy(storage, other.storage, sizeof(Storage));
      return *this;
    }
    ~Slot() {
      if (destroy) destroy(*this);
    }

    bool IsLive() const { return !isCancelled && !owner.HasEnded(); }

    template <class T>
    T* Held() {
      return std::launder(reinterpret_cast<T*>(storage));
    }

    Lifetime owner;
    std::uint64_t id;
    bool isCancelled = false;
    void (*call)(Slot&, Args...) = nullptr;
    void (*destroy)(Slot&) = nullptr;
    alignas(void*) Storage storage;
  };

  struct State final : Detail::SlotTable {
    template <class Action>
    void ForEach(Action action) {
      for (Slot& slot : slots) action(slot);
      for (Slot& slot : joining) action(slot);
    }

    template <class Self>
    static auto* Find(Self& self, std::uint64_t id) {
      // Slots keep the order of their ids, which only grow.
      const auto found = std::ranges::lower_bound(self.slots, id, {}, &Slot::id);
      if (found != self.slots.end() && found->id == id) return &*found;
      const auto waiting = std::ranges::find(self.joining, id, &Slot::id);
      return waiting != self.joining.end() ? &*waiting : nullptr;
    }

    void Cancel(std::uint64_t id) override {
      if (Slot* slot = Find(*this, id)) {
        slot->isCancelled = true;
        NoteLeaving();
      }
    }
    bool IsLive(std::uint64_t id) const override {
      const Slot* slot = Find(*this, id);
      return slot && slot->IsLive();
    }

    /// Someone left, so that an emission under way looks at each of the others.
    void NoteLeaving() {
      hasDeadSlots = true;
      liveAt = Unknown;
    }

    /// Lets go of those who left; those who stay are alive as of now.
    void Prune() {
      std::erase_if(slots, [](const Slot& slot) { return !slot.IsLive(); });
      hasDeadSlots = false;
      liveAt = Object::CountExpiries();
    }

    /// After the last emission has returned: takes in those who came, lets go of those who left.
    void Settle() {
      for (Slot& slot : joining) slots.push_back(std::move(slot));
      joining.clear();
      if (hasDeadSlots || liveAt != Object::CountExpiries()) Prune();
    }

    static constexpr std::uint64_t Unknown = ~std::uint64_t{0};

    std::vector<Slot> slots;
    std::vector<Slot> joining;
    int depth = 0;
    bool hasDeadSlots = false;
    std::uint64_t nextId = 1;
    /// `Object::CountExpiries` when every slot was last seen alive, `Unknown` since one may not be.
    std::uint64_t liveAt = Unknown;
    /// Itself, once the signal has gone during an emission, until that emission returns.
    std::shared_ptr<State> orphan;
  };

  template <class Handler>
  Subscription Add(const Object* owner, Handler handler) {
    if (!_state) _state = std::make_shared<State>();
    State& state = *_state;
    const std::uint64_t id = state.nextId++;
    if (state.depth > 0) {
      state.joining.emplace_back(owner, id, std::move(handler));
    } else {
      // A signal that is seldom emitted must not hoard subscribers who came and went.
      if (state.slots.size() == state.slots.capacity()) state.Prune();
      state.slots.emplace_back(owner, id, std::move(handler));
    }
    // Its owner may be on its way out already: the next emission looks.
    state.liveAt = State::Unknown;
    return Subscription(_state, id);
  }

  void LetGo() {
    if (_state && _state->depth > 0) _state->orphan = std::move(_state);
    _state.reset();
  }

  std::shared_ptr<State> _state;
};

}  // namespace Runtime
