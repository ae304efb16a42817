#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Runtime {

class Object;

/// What an operation throws when it cannot go on. It ends the running callback, not the frame.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A value that the caller should not have passed.
class ArgumentError : public Error {
 public:
  using Error::Error;
};

/// Logs the exception being handled, naming `source` when there is one.
void ReportCurrentException(const Object* source) noexcept;

/// Runs `call`. An exception is logged with `source` and goes no further.
template <class Call>
void RunGuarded(const Object* source, Call&& call) noexcept {
  try {
    std::forward<Call>(call)();
  } catch (...) {
    ReportCurrentException(source);
  }
}

}  // namespace Runtime
