/*
 * Writes log lines to the terminal or a listener, and to a rotating file. `Log::Write` finds the
 * current `Logger`, whose `Write` folds repeated lines before `Put` hands them to spdlog. The
 * public methods take `_mutex`, while `Put`, `PutRepeats` and `FlushNow` expect it to be held
 * already.
 */
#include "runtime/core/Logger.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "runtime/core/Context.h"
#include "runtime/core/Object.h"

namespace Runtime {
namespace {

constexpr std::size_t MaxFileBytes = 512 * 1024;
constexpr std::size_t OlderFilesKept = 1;
constexpr std::chrono::seconds FlushInterval{1};

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
  // Indexed by the value of `LogLevel`, so the order here must follow that enum.
  constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info,
                                                  spdlog::level::warn, spdlog::level::err};
  return levels[static_cast<int>(level)];
}

}  // namespace

Logger::Logger(const std::filesystem::path& file, LogOptions options)
    : _options(std::move(options)), _output(std::make_unique<spdlog::logger>("game")) {
  _output->set_level(spdlog::level::debug);
  _output->flush_on(spdlog::level::warn);

  if (!_options.listener) {
    // The `_st` sinks do no locking of their own and rely on `_mutex`.
    auto terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
    terminal->set_level(ToLibraryLevel(_options.terminalLevel));
    terminal->set_pattern("%l: %v");
    _output->sinks().push_back(terminal);
  }
  try {
    auto disk = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), MaxFileBytes,
                                                                       OlderFilesKept);
    disk->set_pattern("%Y-%m-%d %T.%e %l: %v");
    _output->sinks().push_back(disk);
    _file = std::move(disk);
  } catch (const spdlog::spdlog_ex& error) {
    Write(LogLevel::Warning, fmt::format("No log file: {}", error.what()));
  }
}

Logger::~Logger() { Flush(); }

void Logger::Write(LogLevel level, std::string_view text) {
  const std::lock_guard lock(_mutex);
  if (_options.listener) _options.listener(level, text);
  // Three equal lines in a row give the line once, then "(repeated 2 more times)" before the next
  // different line or at `Flush`. The listener above still gets all three.
  if (level == _lastLevel && text == _lastText) {
    ++_repeats;
    return;
  }
  PutRepeats();
  Put(level, text);
  _lastLevel = level;
  _lastText = text;
  if (std::chrono::steady_clock::now() - _lastFlush >= FlushInterval) FlushNow();
}

void Logger::Flush() {
  const std::lock_guard lock(_mutex);
  PutRepeats();
  FlushNow();
}

void Logger::FlushIfDue() {
  const std::lock_guard lock(_mutex);
  if (std::chrono::steady_clock::now() - _lastFlush >= FlushInterval) FlushNow();
}

void Logger::SetFileHeld(bool isHeld) {
  const std::lock_guard lock(_mutex);
  if (!_file || isHeld == std::exchange(_isFileHeld, isHeld)) return;
  // Only the file sink is silenced; the terminal goes on. The level is restored before `Put`, so
  // the note about the gap reaches the file, and `_isFileHeld` is already false, so the note is
  // not counted as left out.
  _file->set_level(isHeld ? spdlog::level::off : spdlog::level::trace);
  if (!isHeld && _linesLeftOut > 0) {
    Put(LogLevel::Warning, fmt::format("({} lines were left out of the log while a save failed)",
                                       std::exchange(_linesLeftOut, 0)));
  }
}

void Logger::FlushNow() {
  _output->flush();
  _lastFlush = std::chrono::steady_clock::now();
}

void Logger::Put(LogLevel level, std::string_view text) {
  if (_isFileHeld) ++_linesLeftOut;
  _output->log(ToLibraryLevel(level), spdlog::string_view_t(text.data(), text.size()));
}

void Logger::PutRepeats() {
  if (_repeats > 0) Put(_lastLevel, fmt::format("(repeated {} more times)", _repeats));
  _repeats = 0;
}

void Log::Write(LogLevel level, std::string_view text, const Object* source) {
  // Adds the name in brackets and calls again without a source.
  if (source) return Write(level, fmt::format("{} [{}]", text, source->GetDebugName()));
  if (Context::Exists()) {
    Context::Current().GetLogger().Write(level, text);
  } else if (level >= LogLevel::Warning) {
    fmt::print(stderr, "{}\n", text);
  }
}

}  // namespace Runtime
