#pragma once

#include <concepts>

#include "runtime/core/Signal.h"

namespace Runtime {

/// A value that tells its subscribers what it is: at once, and then on every change.
template <class T>
class Reactive {
 public:
  Reactive() = default;
  explicit Reactive(T value) : _value(std::move(value)) {}

  const T& Get() const { return _value; }

  /// An equal value changes nothing and tells nobody.
  void Set(T value) {
    if constexpr (std::equality_comparable<T>) {
      if (value == _value) return;
    }
    _value = std::move(value);
    _changed.Emit(_value);
  }

  /// As `Signal::Subscribe`, but the handler first runs now, with the current value.
  template <class Owner, class Handler>
  Subscription Subscribe(Owner* owner, Handler handler) {
    auto bound = Detail::BindHandler<const T&>(std::move(handler));
    Subscription subscription = _changed.Subscribe(owner, bound);
    RunGuarded(owner, [&] { bound(_value); });
    return subscription;
  }

  template <auto Member, class Owner>
  Subscription Subscribe(Owner* owner) {
    return Subscribe(owner, Detail::BindMember<Member, const T&>(owner));
  }

  template <class Handler>
  Subscription Subscribe(Handler handler) {
    return Subscribe(static_cast<const Object*>(nullptr), std::move(handler));
  }

  void Unsubscribe(const Object* owner) { _changed.Unsubscribe(owner); }

 private:
  T _value{};
  Signal<const T&> _changed;
};

}  // namespace Runtime
