#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/core/Clock.h"

namespace Runtime {

class Logger;

/// Holds every "process-wide" value of the running application, so that destroying one application
/// and making another is a true restart. At most one exists at a time.
class Context {
 public:
  explicit Context(std::unique_ptr<Logger> logger);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  static Context& Current() {
    if (!_current) FailMissing();
    return *_current;
  }
  static bool Exists() { return _current != nullptr; }

  Clock& GetClock() { return _clock; }
  Logger& GetLogger() { return *_logger; }

  /// Null until the value has been made.
  template <class T>
  T* Find() {
    const std::size_t slot = SlotOf<T>();
    return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
  }

  template <class T>
  T& Make() {
    auto value = std::make_shared<T>();
    T& made = *value;
    Keep(SlotOf<T>(), std::move(value));
    return made;
  }

 private:
  struct Entry {
    std::size_t slot;
    std::shared_ptr<void> value;
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NewSlot();
    return slot;
  }
  static std::size_t NewSlot();
  [[noreturn]] static void FailMissing();
  void Keep(std::size_t slot, std::shared_ptr<void> value);

  static inline Context* _current = nullptr;

  Clock _clock;
  std::unique_ptr<Logger> _logger;
  std::vector<void*> _slots;
  std::vector<Entry> _entries;
};

/// The application's one `T`, made on first use and destroyed with the application, latest first
/// and after every scene object and asset. It takes the place of every mutable static. Main thread
/// only.
template <class T>
T& Shared() {
  Context& context = Context::Current();
  if (T* value = context.Find<T>()) return *value;
  return context.Make<T>();
}

}  // namespace Runtime
