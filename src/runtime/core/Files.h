#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/core/Error.h"

namespace Runtime {

class FileError : public Error {
 public:
  using Error::Error;
};

/// Whole-file reading and writing. Failures throw a `FileError` that names the path.
namespace Files {

std::string Read(const std::filesystem::path& path);

/// Replaces the file whole, creating its folders: a kill or a full disk leaves the old content or
/// the new. It does not wait for the disk; `SyncWritten` does. Main thread only.
void Replace(const std::filesystem::path& path, std::string_view content);

/// Waits until everything replaced so far is on the disk. Runs on pause and quit.
void SyncWritten();

/// Logs why a file is unusable and keeps a copy as `<path>.damaged`. Never throws.
void KeepDamaged(const std::filesystem::path& path, std::string_view reason);

/// The folder that holds the running program.
std::filesystem::path GetProgramFolder();

/// The content folder `name` that was installed with the running program.
std::filesystem::path GetInstalledFolder(std::string_view name);

}  // namespace Files
}  // namespace Runtime
