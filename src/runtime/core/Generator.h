/*
 * Turns a coroutine into a sequence that is pulled one element at a time. `Iterator` resumes the
 * coroutine, `yield_value` parks the element in the promise, and the `Generator` owns the
 * coroutine frame that holds both.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Runtime {

/// A lazy, single-pass sequence written with `co_yield`. Nothing runs before the first element is
/// asked for, so a generator takes its parameters by value.
template <class T>
class [[nodiscard]] Generator {
 public:
  struct promise_type {
    Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame alive, so `done()` and `error` can still be
    // read; the destructor of `Generator` then frees it.
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(T value) {
      current = std::move(value);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::optional<T> current;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  struct Iterator {
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    T& operator*() const { return *handle.promise().current; }
    Iterator& operator++() {
      if (!handle.done()) handle.resume();
      // An exception from the coroutine body surfaces here, in the caller that asked for the
      // element. The exchange clears it, so it is thrown once.
      if (auto error = std::exchange(handle.promise().error, {})) std::rethrow_exception(error);
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return handle.done(); }

    Handle handle;
  };

  Generator(Generator&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Generator& operator=(Generator&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Generator() {
    if (_handle) _handle.destroy();
  }

  // Advances the sequence on every call. After `Next` has given the first of 1, 2, 3, a loop over
  // the generator starts at 2.
  Iterator begin() { return ++Iterator{_handle}; }
  std::default_sentinel_t end() const { return {}; }

  /// Runs the sequence just far enough for one more element.
  std::optional<T> Next() {
    const Iterator next = begin();
    if (next == end()) return std::nullopt;
    return std::move(*next);
  }

  std::vector<T> ToVector() {
    std::vector<T> all;
    for (T& element : *this) all.push_back(std::move(element));
    return all;
  }

 private:
  explicit Generator(Handle handle) : _handle(handle) {}

  Handle _handle;
};

}  // namespace Runtime
