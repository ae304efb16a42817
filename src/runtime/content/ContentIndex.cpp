/*
 * Finds the content files of two folders and makes them available by path without extension.
 * Opening scans the game's folder and then the framework's into one map, where the first entry for
 * a path stays. The scan records names alone; a file is parsed when its root is first asked for,
 * and errors are reported with the file's name.
 */
#include "runtime/content/ContentIndex.h"

#include "runtime/content/Resources.h"
#include "runtime/core/Files.h"
#include "runtime/reflection/ValueReader.h"

namespace Runtime {
namespace {

namespace fs = std::filesystem;

// The suffixes must stand in the order of the enum's values.
std::string_view GetSuffix(ContentKind kind) {
  constexpr std::string_view suffixes[] = {".asset.json", ".template.json", ".scene.json"};
  return suffixes[static_cast<int>(kind)];
}

}  // namespace

// The root is kept after a successful parse. A failure stores nothing, so the next call reads the
// file again.
const JsonNode& ContentFile::GetRoot() const {
  if (_root) return *_root;
  try {
    ParsedJson parsed = ParseJson(Files::Read(_file), JsonDialect::HandWritten);
    if (parsed.error) throw ContentError("{}: {}", _file.string(), *parsed.error);
    At("", [&] { AsObject(parsed.root); });
    return _root.emplace(std::move(parsed.root));
  } catch (const FileError& error) {
    throw ContentError("{}", error.what());
  }
}

void ContentFile::At(std::string_view place, const std::function<void()>& read) const {
  try {
    ReadAt(place, read);
  } catch (const PlacedError& error) {
    throw ContentError("{}: {}", _file.string(), error.ToText());
  }
}

void ContentIndex::Open(const fs::path& gameFolder, const fs::path& frameworkFolder) {
  _folders = {gameFolder, frameworkFolder};
  // The order matters: `Scan` doesn't replace existing entries, so scanning the framework first
  // would reverse which file hides the other. The framework's folder may be missing; the game's
  // may not.
  Scan(gameFolder, true);
  if (fs::is_directory(frameworkFolder)) Scan(frameworkFolder, false);
}

void ContentIndex::Scan(const fs::path& folder, bool isOwn) {
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    for (const auto kind : {ContentKind::Asset, ContentKind::Template, ContentKind::Scene}) {
      std::string path = file.path().lexically_relative(folder).generic_string();
      if (!path.ends_with(GetSuffix(kind))) continue;
      path.resize(path.size() - GetSuffix(kind).size());
      const auto [entry, isNew] = _entries.emplace(path, Entry{kind, ContentFile(file), isOwn});
      // All kinds share one set of paths, so an asset and a scene of the same name in one folder
      // clash. Across the two folders, the later entry is silently dropped.
      if (!isNew && entry->second.isOwn == isOwn) {
        throw ContentError("{}: {} has the same path", file.path().string(),
                           entry->second.file.GetFile().string());
      }
    }
  }
}

const ContentIndex::Entry* ContentIndex::Find(std::string_view path) const {
  const auto entry = _entries.find(path);
  return entry == _entries.end() ? nullptr : &entry->second;
}

const ContentFile& ContentIndex::Get(std::string_view path, ContentKind kind) const {
  const Entry* entry = Find(path);
  // A path that exists with another kind counts as absent.
  if (!entry || entry->kind != kind) throw Error("there is no {}{}", path, GetSuffix(kind));
  return entry->file;
}

std::optional<fs::path> ContentIndex::FindFile(std::string_view path) const {
  for (const fs::path& folder : _folders) {
    // The overload with an error code doesn't throw, so a folder that can't be queried just leads
    // on to the next.
    std::error_code ignored;
    if (fs::is_regular_file(folder / path, ignored)) return folder / path;
  }
  return std::nullopt;
}

std::string GetLastSegment(std::string_view path) {
  // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
  return std::string(path.substr(path.rfind('/') + 1));
}

}  // namespace Runtime
