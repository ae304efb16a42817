#pragma once

#include <atomic>

namespace Kovenza::Engine::Systems::FireSystem::Model {

/// A value that two threads use without a lock. Every access is atomic and none orders any other,
/// so it costs what a plain variable does. Unlike `std::atomic`, it can live in a vector.
template <class T>
class KovSharedValue {
 public:
  KovSharedValue(T value = {}) : _value(value) {}
  KovSharedValue(const KovSharedValue& other) : _value(other.Get()) {}
  KovSharedValue& operator=(const KovSharedValue& other) { return *this = other.Get(); }
  KovSharedValue& operator=(T value) {
    _value.store(value, std::memory_order_relaxed);
    return *this;
  }

  T Get() const { return _value.load(std::memory_order_relaxed); }
  operator T() const { return Get(); }

  T Exchange(T value) { return _value.exchange(value, std::memory_order_relaxed); }

  /// Replaces the value with `change(value)`, losing no write that another thread makes meanwhile.
  template <class Change>
  void Update(Change change) {
    T seen = Get();
    while (!_value.compare_exchange_weak(seen, change(seen), std::memory_order_relaxed)) {
    }
  }

 private:
  std::atomic<T> _value;
};

/// A count that one thread raises after it has changed shared values, and that another reads before
/// it looks at them: a reader that finds it raised sees those changes.
class KovChangeCount {
 public:
  KovChangeCount() = default;
  KovChangeCount(const KovChangeCount& other) : _count(other.Get()) {}
  KovChangeCount& operator=(const KovChangeCount& other) {
    _count.store(other.Get(), std::memory_order_release);
    return *this;
  }

  void Raise() { _count.fetch_add(1, std::memory_order_release); }
  unsigned Get() const { return _count.load(std::memory_order_acquire); }

 private:
  std::atomic<unsigned> _count = 0;
};

}  // namespace Kovenza::Engine::Systems::FireSystem::Model
