#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "runtime/core/Log.h"

namespace spdlog {
class logger;
namespace sinks {
class sink;
}
}  // namespace spdlog

namespace Runtime {

struct LogOptions {
  /// Lines of this level and above also go to the terminal.
  LogLevel terminalLevel = LogLevel::Warning;
  /// When set, takes the terminal's place and hears every line, repeated ones too.
  std::function<void(LogLevel, std::string_view)> listener;
};

/// What stands behind `Log`: a file of bounded size and the terminal, with repeated lines folded.
/// The file is flushed at every warning and at least about once a second, so that a killed game
/// leaves the lines that explain it.
class Logger {
 public:
  Logger(const std::filesystem::path& file, LogOptions options);
  ~Logger();

  void Write(LogLevel level, std::string_view text);
  void Flush();
  /// Flushes when the last flush is a second old.
  void FlushIfDue();
  /// While held, the file does not grow: the lines still reach the terminal, and the file notes
  /// how many it left out once released. Saves that fail hold it, so that it never takes their
  /// room.
  void SetFileHeld(bool isHeld);

 private:
  void Put(LogLevel level, std::string_view text);
  void PutRepeats();
  void FlushNow();

  LogOptions _options;
  std::unique_ptr<spdlog::logger> _output;
  std::shared_ptr<spdlog::sinks::sink> _file;
  bool _isFileHeld = false;
  long _linesLeftOut = 0;
  std::chrono::steady_clock::time_point _lastFlush = std::chrono::steady_clock::now();
  std::mutex _mutex;
  std::string _lastText;
  LogLevel _lastLevel = LogLevel::Info;
  long _repeats = 0;
};

}  // namespace Runtime
