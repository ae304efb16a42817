#pragma once

#include <type_traits>
#include <utility>

namespace Runtime::Detail {

/// Adapts what game code passes as a handler to a callable of `Args`: a callable or a member
/// function of `owner`, either of which may leave the arguments out.
template <class... Args, class Owner, class Handler>
auto BindHandler([[maybe_unused]] Owner* owner, Handler handler) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    return [owner, handler]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
        (owner->*handler)(args...);
      } else {
        (owner->*handler)();
      }
    };
  } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
    return handler;
  } else {
    return [call = std::move(handler)](Args...) mutable { call(); };
  }
}

}  // namespace Runtime::Detail
