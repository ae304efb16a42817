#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Error.h"

namespace Runtime {

class FileError : public Error {
 public:
  using Error::Error;
};

/// Whole-file reading and writing. Failures throw a `FileError` that names the path.
///
/// Every file that the application reads and writes goes through here, so that they all answer a
/// failing disk alike: only bytes that were read and do not parse are damage, and a file that
/// could not be read is never written over in the same run.
namespace Files {

/// The whole file. A failing disk (EIO, EMFILE and the like) is tried a few times over; when it
/// still fails, the running application holds the file: nothing it saves replaces it this run.
std::string Read(const std::filesystem::path& path);

/// As `Read`, but a file that does not exist gives nothing.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path);

/// Replaces the file whole, creating its folders, and returns once it is on the disk: the content
/// goes to a temporary file, which is synced, renamed into place, and the folder synced. A kill, a
/// power cut or a full disk leaves the old content or the new.
void Replace(const std::filesystem::path& path, std::string_view content);

/// A save of the running application: a `Replace` on a thread of its own, so that a frame never
/// waits for the disk. Content not yet written gives way to later content for the same file.
///
/// Never throws. A failure is logged once with the file and the reason, again only when the
/// reason changes or the save recovers, and is tried again with the next content and by
/// `SyncWritten`. While a save fails, the log file stops growing, so that it never takes the room
/// a save needs. A held file is not written.
void Save(const std::filesystem::path& path, std::string content);

/// Removes the file, and what is still to be saved of it. A missing file is no error.
void Remove(const std::filesystem::path& path);

/// Waits until every save is on the disk, trying failed ones once more. Runs on pause and quit.
void SyncWritten();

/// Logs why the `bytes` read from `path` are unusable and keeps them beside it as
/// `<path>.damaged`, or as `.damaged.1` and on when that exists, up to a few copies. Never throws.
void KeepDamaged(const std::filesystem::path& path, std::string_view bytes,
                 std::string_view reason);

/// The steps of file access that a test can make fail.
enum class Step { Open, Read, Write, Sync, Rename };

/// Answers the `errno` value with which a step on a file fails, or 0 to let it run. For tests; it
/// is called on the save thread too.
using FaultHook = std::function<int(Step, const std::filesystem::path&)>;
void SetFaultHook(FaultHook hook);

/// The folder that holds the running program.
std::filesystem::path GetProgramFolder();

/// The content folder `name` that was installed with the running program.
std::filesystem::path GetInstalledFolder(std::string_view name);

}  // namespace Files
}  // namespace Runtime
