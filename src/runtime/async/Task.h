#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Runtime {

class Object;

namespace Detail {

struct Job;

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
      return self.promise().caller;
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { error = std::current_exception(); }

  Job* job = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct PromiseOf : PromiseBase {
  void return_value(T value) { result = std::move(value); }

  std::optional<T> result;
};

template <>
struct PromiseOf<void> : PromiseBase {
  void return_void() {}
};

}  // namespace Detail

/// The one coroutine type. It runs, at once and up to its first wait, when it is awaited by another
/// or started with `StartRoutine` or `StartTask`. An error reaches whoever awaits it, else the log.
///
/// A coroutine outlives its caller: take parameters by value (`Ref`s, not references), and do not
/// write one as a lambda with captures.
template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : Detail::PromiseOf<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Task() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const noexcept { return _handle.done(); }

  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
    _handle.promise().job = caller.promise().job;
    _handle.promise().caller = caller;
    return _handle;
  }

  T await_resume() {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*_handle.promise().result);
  }

 private:
  friend class Scheduler;

  explicit Task(Handle handle) : _handle(handle) {}

  Handle _handle;
};

/// A handle to something started: a routine, a task, a timer or an observer. Dropping the handle
/// changes nothing, and a stale one is harmless.
class Routine {
 public:
  Routine() = default;

  bool IsRunning() const;

  /// Ends it where it waits. Called from inside, it ends at its next wait.
  void Stop();

 private:
  friend class Scheduler;

  explicit Routine(std::weak_ptr<Detail::Job> job) : _job(std::move(job)) {}

  std::weak_ptr<Detail::Job> _job;
};

/// Runs `task` until it ends or `owner` is destroyed, whether or not the owner is active. Without
/// an owner it belongs to the application.
Routine StartTask(const Object* owner, Task<> task);

}  // namespace Runtime
