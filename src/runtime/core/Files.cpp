#include "runtime/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <system_error>

#include "runtime/core/Context.h"
#include "runtime/core/Log.h"

namespace Runtime::Files {
namespace {

namespace fs = std::filesystem;

struct UnsyncedFiles {
  std::set<fs::path> paths;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int code) {
  throw FileError("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(code));
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : _id(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  int Get() const { return _id; }
  bool IsOpen() const { return _id >= 0; }
  bool Close() { return !IsOpen() || close(std::exchange(_id, -1)) == 0; }

 private:
  int _id;
};

/// On failure `errno` tells why.
bool WriteAll(const fs::path& path, std::string_view content) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return false;
  while (!content.empty()) {
    const ssize_t written = write(file.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return file.Close();
}

}  // namespace

std::string Read(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) Fail("read", path, errno);
  std::string content;
  char block[16 * 1024];
  while (const ssize_t count = read(file.Get(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) Fail("read", path, errno);
    if (count > 0) content.append(block, count);
  }
  return content;
}

void Replace(const fs::path& path, std::string_view content) {
  std::error_code ignored;  // A folder that cannot be made fails the write, with its reason.
  fs::create_directories(path.parent_path(), ignored);

  const fs::path temporary = path.string() + ".tmp";
  if (!WriteAll(temporary, content) || rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    unlink(temporary.c_str());
    Fail("write", path, code);
  }
  if (Context::Exists()) Shared<UnsyncedFiles>().paths.insert({path, path.parent_path()});
}

void SyncWritten() {
  for (const fs::path& path : std::exchange(Shared<UnsyncedFiles>().paths, {})) {
    const Descriptor file(path, O_RDONLY);
    if (file.IsOpen() && fsync(file.Get()) != 0) {
      Log::Warning("Cannot sync {}: {}", path.string(), std::generic_category().message(errno));
    }
  }
}

void KeepDamaged(const fs::path& path, std::string_view reason) {
  const std::string copy = path.string() + ".damaged";
  try {
    Replace(copy, Read(path));
  } catch (const FileError& error) {
    // What cannot be copied can often still be moved out of the way of the next save.
    if (rename(path.c_str(), copy.c_str()) != 0) {
      Log::Error("{} is damaged: {}. No copy was kept: {}", path.string(), reason, error.what());
      return;
    }
  }
  Log::Error("{} is damaged and was kept as {}: {}", path.string(), copy, reason);
}

fs::path GetProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path GetInstalledFolder(std::string_view name) {
  return fs::weakly_canonical(GetProgramFolder() / "share" / name);
}

}  // namespace Runtime::Files
