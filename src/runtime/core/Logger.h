#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/core/Log.h"

namespace spdlog {
class logger;
}

namespace Runtime {

struct LogOptions {
  /// Lines of this level and above also go to the terminal.
  LogLevel terminalLevel = LogLevel::Warning;
  /// When set, takes the terminal's place and hears every line, repeated ones too.
  std::function<void(LogLevel, std::string_view)> listener;
};

/// What stands behind `Log`: a file of bounded size and the terminal, with repeated lines folded.
class Logger {
 public:
  Logger(const std::filesystem::path& file, LogOptions options);
  ~Logger();

  void Write(LogLevel level, std::string_view text);
  void Flush();

 private:
  void Put(LogLevel level, std::string_view text);
  void PutRepeats();

  LogOptions _options;
  std::unique_ptr<spdlog::logger> _output;
  std::mutex _mutex;
  std::string _lastText;
  LogLevel _lastLevel = LogLevel::Info;
  long _repeats = 0;
};

}  // namespace Runtime
