#pragma once

#include <utility>

namespace Runtime {

/// Raises a flag until the end of the scope, however that is left.
class [[nodiscard]] ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : _flag(flag), _previous(std::exchange(flag, true)) {}
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;
  ~ScopedFlag() { _flag = _previous; }

 private:
  bool& _flag;
  bool _previous;
};

}  // namespace Runtime
