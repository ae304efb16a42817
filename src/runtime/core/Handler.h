#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace Runtime::Detail {

/// Adapts a callable that game code passes as a handler to one of `Args`: it may leave the
/// arguments out. A member function comes as a template argument instead, see `BindMember`.
template <class... Args, class Handler>
auto BindHandler(Handler handler) {
  static_assert(
      !std::is_member_function_pointer_v<Handler>,
      "A member function goes in as a template argument, as in Subscribe<&Class::Member>(owner)");
  if constexpr (std::is_invocable_v<Handler&, Args...>) {
    return handler;
  } else {
    return [call = std::move(handler)](Args...) mutable { call(); };
  }
}

/// Calls `Member` of `owner`, which may leave the arguments out. Known at compile time, the call
/// goes straight to the function, which can be inlined.
template <auto Member, class... Args, class Owner>
auto BindMember(Owner* owner) {
  static_assert(std::is_member_function_pointer_v<decltype(Member)>);
  return [owner]([[maybe_unused]] Args... args) {
    if constexpr (std::is_invocable_v<decltype(Member), Owner*, Args...>) {
      std::invoke(Member, owner, args...);
    } else {
      std::invoke(Member, owner);
    }
  };
}

}  // namespace Runtime::Detail
