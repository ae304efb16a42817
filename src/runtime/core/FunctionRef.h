/*
 * Keeps the address of a callable and a plain function that casts it back to its type and calls
 * it. The callable must outlive the reference.
 */
#pragma once

#include <type_traits>
#include <utility>

namespace Runtime {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters only: it neither copies nor allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <class Call>
    requires(!std::is_same_v<Call, FunctionRef> && std::is_invocable_v<const Call&, Args...>)
  FunctionRef(const Call& call)
      : _call(&call), _invoke([](const void* erased, Args... args) -> Result {
          return (*static_cast<const Call*>(erased))(std::forward<Args>(args)...);
        }) {}

  Result operator()(Args... args) const { return _invoke(_call, std::forward<Args>(args)...); }

 private:
  const void* _call;
  Result (*_invoke)(const void*, Args...);
};

}  // namespace Runtime
