#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace Runtime {

class Object;

enum class LogLevel { Commentary, Info, Warning, Error };

/// The application's log. Safe on any thread, as long as a `source` is only named on the main one.
namespace Log {

void Write(LogLevel level, std::string_view text, const Object* source = nullptr);

/// The game's running remarks ("PLAYER STACKED"). They reach the terminal only with `--verbose`.
inline void Commentary(std::string_view text) { Write(LogLevel::Commentary, text); }

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// An error that names the object it is about.
template <class... Args>
void Error(const Object& source, fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), &source);
}

}  // namespace Log
}  // namespace Runtime
