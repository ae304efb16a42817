/*
 * Reads and replaces whole files, and runs the application's saves on one background thread. A
 * save goes from `Save` into `SaveQueue`, whose thread hands it to `ReplaceNow`; the outcome ends
 * in `Report`, which keeps failed content for another try. Reads, direct replacements and removals
 * first wait for the saves of the same path, so that they meet a settled file. The low-level steps
 * return 0 or an `errno`, which their callers turn into a `FileError`. With no `Context` there is
 * neither a queue nor a set of held files, and `Save` writes on the calling thread.
 */
#include "runtime/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"
#include "runtime/core/Logger.h"

namespace Runtime::Files {
namespace {

namespace fs = std::filesystem;

constexpr int ReadAttempts = 3;
constexpr std::chrono::milliseconds ReadRetryPause{20};
/// `.damaged` and `.damaged.1` to `.damaged.9`; the last is reused once all are taken.
constexpr int DamagedCopiesKept = 10;

// Set by tests only. The save thread reads it too.
std::mutex faultHookMutex;
std::shared_ptr<const FaultHook> faultHook;

// Copies the shared pointer under the lock and calls the hook outside it: the hook stays alive if
// it is replaced meanwhile, and may itself call `SetFaultHook` without a deadlock.
int Inject(Step step, const fs::path& path) {
  std::shared_ptr<const FaultHook> hook;
  {
    const std::lock_guard lock(faultHookMutex);
    hook = faultHook;
  }
  return hook ? (*hook)(step, path) : 0;
}

std::string Describe(int code) { return std::generic_category().message(code); }

// Owns one file descriptor. An injected failure sets `errno` and leaves `_id` at -1, so callers
// handle it exactly as a real failure of `open`.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) {
    if (const int code = Inject(Step::Open, path)) {
      errno = code;
      return;
    }
    _id = open(path.c_str(), flags | O_CLOEXEC, 0666);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  int Get() const { return _id; }
  bool IsOpen() const { return _id >= 0; }
  // The exchange marks the descriptor closed before the result is known, so the destructor cannot
  // close the same number twice. Closing one that is not open counts as success.
  bool Close() { return !IsOpen() || close(std::exchange(_id, -1)) == 0; }

 private:
  int _id = -1;
};

/// 0, or the `errno` of the failure.
int ReadAll(const fs::path& path, std::string& content) {
  const Descriptor file(path, O_RDONLY);
  // The return value is taken from `errno` before the destructor of `file` runs, so closing cannot
  // change it.
  if (!file.IsOpen()) return errno;
  content.clear();
  char block[16 * 1024];
  while (true) {
    if (const int code = Inject(Step::Read, path)) return code;
    const ssize_t count = read(file.Get(), block, sizeof block);
    if (count == 0) return 0;
    // A read interrupted by a signal (EINTR) is no failure: it appends nothing and the loop reads
    // again.
    if (count < 0 && errno != EINTR) return errno;
    if (count > 0) content.append(block, count);
  }
}

/// 0, or the `errno` of the failure.
int WriteSynced(const fs::path& path, std::string_view content) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return errno;
  while (!content.empty()) {
    if (const int code = Inject(Step::Write, path)) return code;
    const ssize_t written = write(file.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return errno;
    // `write` may take only part of the content. If it takes 4096 of 10000 bytes, the next round
    // starts at the remaining 5904.
    if (written > 0) content.remove_prefix(written);
  }
  if (const int code = Inject(Step::Sync, path)) return code;
  if (fsync(file.Get()) != 0) return errno;
  // Closed here and not left to the destructor, because `close` can report a failure too, and the
  // rename must not follow one.
  return file.Close() ? 0 : errno;
}

// Makes the rename itself durable: syncing a file does not sync the folder entry that names it. A
// bare file name has an empty parent path, which stands for the current folder.
int SyncFolder(const fs::path& folder) {
  const Descriptor file(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
  if (!file.IsOpen()) return errno;
  if (const int code = Inject(Step::Sync, folder)) return code;
  return fsync(file.Get()) == 0 ? 0 : errno;
}

int Rename(const fs::path& from, const fs::path& to) {
  if (const int code = Inject(Step::Rename, to)) return code;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void ReplaceNow(const fs::path& path, std::string_view content) {
  std::error_code ignored;  // A folder that cannot be made fails the write, with its reason.
  fs::create_directories(path.parent_path(), ignored);

  // The temporary file lies in the same folder as the target, because `rename` replaces a file
  // atomically only within one file system. Each step below runs only if the one before it gave 0,
  // so content that is not fully synced never takes the place of the old file.
  const fs::path temporary = path.string() + ".tmp";
  int code = WriteSynced(temporary, content);
  if (code == 0) code = Rename(temporary, path);
  if (code == 0) code = SyncFolder(path.parent_path());
  if (code != 0) {
    unlink(temporary.c_str());
    throw FileError("Cannot write {}: {}", path.string(), Describe(code));
  }
}

/// Files that could not be read, and so must not be written, this run. Main thread only.
struct HeldFiles {
  std::set<fs::path> paths;
  std::set<fs::path> reported;
};

bool IsHeld(const fs::path& path) {
  return Context::Exists() && Shared<HeldFiles>().paths.contains(path);
}

/// Writes the application's saves on a thread of its own, the latest content of each file.
class SaveQueue {
 public:
  SaveQueue() = default;
  SaveQueue(const SaveQueue&) = delete;
  SaveQueue& operator=(const SaveQueue&) = delete;

  ~SaveQueue() {
    {
      const std::lock_guard lock(_mutex);
      _isStopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
  }

  // The thread starts with the first save. The check is made under the lock, so two callers cannot
  // both start one. Content still waiting for the same path is overwritten, not written first.
  void Put(const fs::path& path, std::string content) {
    {
      const std::lock_guard lock(_mutex);
      _pending.insert_or_assign(path, std::move(content));
      if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_all();
  }

  /// Only while nothing else is being saved.
  void RetryFailed() {
    {
      const std::lock_guard lock(_mutex);
      // `try_emplace` leaves a path that already has pending content alone, so an older failed
      // save cannot displace a newer one. The failure stays in `_failed` until `Report` sees a
      // success.
      for (const auto& [path, failure] : _failed) _pending.try_emplace(path, failure.content);
    }
    _wake.notify_all();
  }

  /// Drops what is still to be saved of the file, or to be tried again.
  void Forget(const fs::path& path) {
    const std::lock_guard lock(_mutex);
    _pending.erase(path);
    if (_failed.erase(path) > 0 && _failed.empty())
      Context::Current().GetLogger().SetFileHeld(false);
  }

  void WaitUntilWritten() {
    std::unique_lock lock(_mutex);
    // An empty `_pending` is not enough: the save being written has already been taken out of the
    // map and is known only by `_writing`.
    _written.wait(lock, [this] { return _pending.empty() && !_writing; });
  }

  void WaitUntilWritten(const fs::path& path) {
    std::unique_lock lock(_mutex);
    _written.wait(lock, [&] { return !_pending.contains(path) && _writing != path; });
  }

 private:
  struct Failure {
    std::string reason;
    std::string content;
  };

  void Run() {
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _isStopping || !_pending.empty(); });
      // Reached with nothing pending only when stopping, so the destructor's join waits until the
      // queued saves have each had one attempt.
      if (_pending.empty()) return;
      // Taking the entry out lets `Put` queue newer content for the same path during the write.
      // `_writing` is set under the same lock, so a waiter never finds the path in neither place.
      auto save = _pending.extract(_pending.begin());
      _writing = save.key();
      lock.unlock();
      std::optional<std::string> failure;
      try {
        ReplaceNow(save.key(), save.mapped());
      } catch (const FileError& error) {
        failure = error.what();
      }
      lock.lock();
      // The outcome is recorded before `_writing` is cleared. Whoever waits for the write
      // therefore finds the failure already in `_failed`, which `SyncWritten` relies on for its
      // retry.
      Report(save.key(), std::move(failure), std::move(save.mapped()));
      _writing.reset();
      _written.notify_all();
    }
  }

  void Report(const fs::path& path, std::optional<std::string> failure, std::string content) {
    Logger& logger = Context::Current().GetLogger();
    const auto known = _failed.find(path);
    if (!failure) {
      if (known == _failed.end()) return;
      _failed.erase(known);
      // The log file may grow again only once no path is left failing, not at the first one that
      // recovers.
      if (_failed.empty()) logger.SetFileHeld(false);
      Log::Warning("{} is saved again", path.string());
      return;
    }
    // The same reason for the same path is logged once. The stored content is still replaced
    // below, so that a retry writes the latest one.
    if (known == _failed.end() || known->second.reason != *failure) {
      Log::Error("{}. Play goes on with the last saved copy, and the save is tried again",
                 *failure);
    }
    _failed.insert_or_assign(path, Failure{std::move(*failure), std::move(content)});
    logger.SetFileHeld(true);
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _written;
  std::map<fs::path, std::string> _pending;
  std::map<fs::path, Failure> _failed;
  std::optional<fs::path> _writing;
  bool _isStopping = false;
  std::thread _thread;
};

/// Waits for the file's saves not yet written, so that a reader sees what was saved.
void WaitForSaves(const fs::path& path) {
  if (!Context::Exists()) return;
  if (auto* queue = Context::Current().Find<SaveQueue>()) queue->WaitUntilWritten(path);
}

// A missing file has nothing to protect, so it is not held and a later save may create it. Other
// failures put the path in `HeldFiles`, which makes `Save` pass over it.
[[noreturn]] void FailRead(const fs::path& path, int code) {
  if (code == ENOENT || !Context::Exists()) {
    throw FileError("Cannot read {}: {}", path.string(), Describe(code));
  }
  Shared<HeldFiles>().paths.insert(path);
  throw FileError("Cannot read {}: {}. It is left as it is, and not written until the next start",
                  path.string(), Describe(code));
}

/// 0 with the content, or the `errno` of the last failure.
int ReadWithRetries(const fs::path& path, std::string& content) {
  WaitForSaves(path);
  // Up to three attempts, pausing 20 ms after the first and 40 ms after the second. A path that
  // does not exist returns at once, since waiting would not bring it about.
  for (int attempt = 1;; ++attempt) {
    const int code = ReadAll(path, content);
    if (code == 0 || code == ENOENT || code == ENOTDIR || attempt == ReadAttempts) return code;
    std::this_thread::sleep_for(ReadRetryPause * attempt);
  }
}

// Takes the first name that is surely free; a name whose check fails is passed over. With
// `.damaged` and `.damaged.1` present the result is `.damaged.2`, and with all ten taken the loop
// ends on `.damaged.9`.
fs::path FindDamagedCopyPath(const fs::path& path) {
  fs::path copy;
  for (int number = 0; number < DamagedCopiesKept; ++number) {
    copy = path.string() + (number == 0 ? ".damaged" : fmt::format(".damaged.{}", number));
    std::error_code error;
    if (!fs::exists(copy, error) && !error) break;
  }
  return copy;
}

}  // namespace

std::string Read(const fs::path& path) {
  std::string content;
  if (const int code = ReadWithRetries(path, content)) FailRead(path, code);
  return content;
}

std::optional<std::string> ReadIfPresent(const fs::path& path) {
  std::string content;
  const int code = ReadWithRetries(path, content);
  if (code == ENOENT) return std::nullopt;
  if (code != 0) FailRead(path, code);
  return content;
}

void Replace(const fs::path& path, std::string_view content) {
  // The save thread writes through the same temporary file.
  WaitForSaves(path);
  ReplaceNow(path, content);
}

void Save(const fs::path& path, std::string content) {
  if (!Context::Exists()) {
    try {
      ReplaceNow(path, content);
    } catch (const FileError& error) {
      Log::Error("{}", error.what());
    }
    return;
  }
  if (IsHeld(path)) {
    // `insert` reports whether the path is new to the set, which limits the warning to one for
    // each file.
    if (Shared<HeldFiles>().reported.insert(path).second) {
      Log::Warning("{} is not saved: it could not be read at the start", path.string());
    }
    return;
  }
  Shared<SaveQueue>().Put(path, std::move(content));
}

void Remove(const fs::path& path) {
  if (Context::Exists()) {
    if (auto* queue = Context::Current().Find<SaveQueue>()) {
      // Queued content is dropped first, then a write already under way is waited for. Without the
      // wait, its rename could bring the file back after the removal.
      queue->Forget(path);
      queue->WaitUntilWritten(path);
    }
  }
  std::error_code error;
  if (!fs::remove(path, error) && error) {
    throw FileError("Cannot remove {}: {}", path.string(), error.message());
  }
}

void SyncWritten() {
  SaveQueue& queue = Shared<SaveQueue>();
  // First the saves under way, so that none that fails is left out of the retry.
  queue.WaitUntilWritten();
  queue.RetryFailed();
  queue.WaitUntilWritten();
}

void KeepDamaged(const fs::path& path, std::string_view bytes, std::string_view reason) {
  const fs::path copy = FindDamagedCopyPath(path);
  try {
    Replace(copy, bytes);
  } catch (const FileError& error) {
    // What cannot be copied can often still be moved out of the way of the next save.
    if (rename(path.c_str(), copy.c_str()) != 0) {
      Log::Error("{} is damaged: {}. No copy was kept: {}", path.string(), reason, error.what());
      return;
    }
  }
  Log::Error("{} is damaged and was kept as {}: {}", path.string(), copy.string(), reason);
}

void SetFaultHook(FaultHook hook) {
  auto shared = hook ? std::make_shared<const FaultHook>(std::move(hook)) : nullptr;
  const std::lock_guard lock(faultHookMutex);
  faultHook = std::move(shared);
}

// On Linux this link points to the running executable, so the result does not depend on the
// current folder.
fs::path GetProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path GetInstalledFolder(std::string_view name) {
  return fs::weakly_canonical(GetProgramFolder() / "share" / name);
}

}  // namespace Runtime::Files
