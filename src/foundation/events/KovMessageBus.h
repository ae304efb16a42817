#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "foundation/events/KovBaseEvent.h"
#include "runtime/core/Context.h"
#include "runtime/core/Signal.h"

namespace Kovenza::Reactive::Engine {

/// An event class as it is published and subscribed to. Its channel is keyed by the type itself, so
/// a const, volatile or reference type would open a channel of its own that no subscriber listens
/// on; and a subscriber may write into the event, which a const one forbids. Such types do not
/// compile.
template <class T>
concept BusEvent =
    std::derived_from<T, Kovenza::Events::KovBaseEvent> && std::same_as<T, std::remove_cvref_t<T>>;

/// The events of one class, as a subscriber sees them.
template <BusEvent T>
class KovEventStream {
 public:
  using Filter = std::function<bool(const T&)>;

  explicit KovEventStream(Runtime::Signal<T&>& signal, Filter filter = {})
      : _signal(signal), _filter(std::move(filter)) {}

  /// The events of this stream that also pass `filter`.
  KovEventStream Where(Filter filter) const {
    if (!_filter) return KovEventStream(_signal, std::move(filter));
    return KovEventStream(_signal, [first = _filter, second = std::move(filter)](const T& event) {
      return first(event) && second(event);
    });
  }

  /// As `Signal::Subscribe`: lasts until `owner` is destroyed, also while it is inactive.
  template <class Owner, class Handler>
  Runtime::Subscription Subscribe(Owner* owner, Handler handler) const {
    if (!_filter) return _signal.Subscribe(owner, std::move(handler));
    auto bound = Runtime::Detail::BindHandler<T&>(std::move(handler));
    return _signal.Subscribe(owner, [filter = _filter, bound](T& event) mutable {
      if (filter(event)) bound(event);
    });
  }

  template <auto Member, class Owner>
  Runtime::Subscription Subscribe(Owner* owner) const {
    return Subscribe(owner, Runtime::Detail::BindMember<Member, T&>(owner));
  }

  template <class Handler>
  Runtime::Subscription Subscribe(Handler handler) const {
    return Subscribe(static_cast<const Runtime::Object*>(nullptr), std::move(handler));
  }

  /// Ends every subscription of `owner` to events of this class, filtered or not.
  void Unsubscribe(const Runtime::Object* owner) const { _signal.Unsubscribe(owner); }

 private:
  Runtime::Signal<T&>& _signal;
  Filter _filter;
};

/// The channel on which components that do not know each other exchange events.
///
///     KovMessageBus::OnEvent<DoorOpened>().Subscribe<&Bell::HandleDoorOpened>(this);
///     KovMessageBus::Publish(DoorOpened{});
///
/// An event reaches the subscribers of exactly the class it is published as, never those of a base.
/// They run at once, in subscription order, on the publisher's own object: what one writes into it,
/// the later ones and the publisher see. Nothing is queued or replayed. Main thread only.
class KovMessageBus {
 public:
  template <BusEvent T>
  static void Publish(T& event) {
    Runtime::Shared<Channel<T>>().Emit(event);
  }

  template <BusEvent T>
  static void Publish(T&& event) {
    Publish<T>(event);
  }

  template <BusEvent T>
  static KovEventStream<T> OnEvent() {
    return KovEventStream<T>(Runtime::Shared<Channel<T>>());
  }

 private:
  template <class T>
  struct Channel : Runtime::Signal<T&> {};
};

}  // namespace Kovenza::Reactive::Engine
