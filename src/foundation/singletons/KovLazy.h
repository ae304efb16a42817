#pragma once

#include <functional>
#include <utility>

#include "runtime/core/Error.h"
#include "runtime/core/Ref.h"
#include "runtime/core/ScopedFlag.h"

namespace Kovenza::Engine::DesignPatterns::Singleton {

/// An object that is made when it is first asked for and never again, even if it is destroyed. A
/// creation that fails is tried anew on the next access.
template <class T>
class KovLazy {
 public:
  explicit KovLazy(std::function<Runtime::Ref<T>()> create) : _create(std::move(create)) {}

  /// Asking for the value from inside its own creation is an error.
  Runtime::Ref<T> GetValue() {
    if (_isValueCreated) return _value;
    if (_isCreating) throw Runtime::Error("A singleton was accessed during its own creation");
    const Runtime::ScopedFlag creating(_isCreating);
    _value = _create();
    _isValueCreated = true;
    return _value;
  }

  /// Makes the value, unless it exists or is being made.
  void Create() {
    if (!_isCreating) GetValue();
  }

  bool IsValueCreated() const { return _isValueCreated; }

 private:
  std::function<Runtime::Ref<T>()> _create;
  Runtime::Ref<T> _value;
  bool _isValueCreated = false;
  bool _isCreating = false;
};

}  // namespace Kovenza::Engine::DesignPatterns::Singleton
