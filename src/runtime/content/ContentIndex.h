#pragma once

// Private to the content folder.

#include <filesystem>
#include <map>

#include "runtime/core/Context.h"
#include "runtime/reflection/JsonNode.h"

namespace Runtime {

enum class ContentKind { Asset, Template, Scene };

/// One hand-written JSON file, parsed on first use.
class ContentFile {
 public:
  explicit ContentFile(std::filesystem::path file) : _file(std::move(file)) {}

  const std::filesystem::path& GetFile() const { return _file; }
  const JsonNode& GetRoot() const;

  /// Runs `read`, turning what it throws into a `ContentError` at `place` in this file.
  void At(std::string_view place, const std::function<void()>& read) const;

 private:
  std::filesystem::path _file;
  mutable std::optional<JsonNode> _root;
};

/// Which assets, templates and scenes there are, by path.
class ContentIndex {
 public:
  static ContentIndex& Current() { return Shared<ContentIndex>(); }

  struct Entry {
    ContentKind kind;
    ContentFile file;
    /// From the game's folder rather than the framework's.
    bool isOwn;
  };

  /// The game's files hide the framework's of the same path.
  void Open(const std::filesystem::path& gameFolder, const std::filesystem::path& frameworkFolder);

  const std::map<std::string, Entry, std::less<>>& GetEntries() const { return _entries; }
  const Entry* Find(std::string_view path) const;
  /// Throws when there is no such file of that kind.
  const ContentFile& Get(std::string_view path, ContentKind kind) const;
  std::optional<std::filesystem::path> FindFile(std::string_view path) const;

 private:
  void Scan(const std::filesystem::path& folder, bool isOwn);

  std::vector<std::filesystem::path> _folders;
  std::map<std::string, Entry, std::less<>> _entries;
};

/// "Box" for "Templates/Box".
std::string GetLastSegment(std::string_view path);

}  // namespace Runtime
