#pragma once

#include <utility>

#include "fire/files/KovGridInfoSerialization.h"

/// Grid files as JSON; see docs/saves/fire-grid.md.
namespace Kovenza::Engine::Systems::FireSystem::Serialization::Json {

/// Data/GridInfos/<name>.json in the data folder.
class KovDefaultGridInfoJsonFileInfo : public IKovGridInfoFileInfo {
 public:
  explicit KovDefaultGridInfoJsonFileInfo(std::string fileName) : _fileName(std::move(fileName)) {}

  std::string GetRootDirectoryName() const override { return "Data"; }
  std::string GetDirectoryName() const override { return "GridInfos"; }
  std::string GetFileName() const override { return _fileName; }
  std::string GetFileNameExtension() const override { return ".json"; }

  std::filesystem::path GetFullDirectoryPath() const override;
  std::filesystem::path GetFullPath() const override;

 private:
  std::string _fileName;
};

class KovPersistentGridInfoJsonFileInfo : public KovDefaultGridInfoJsonFileInfo {
 public:
  using KovDefaultGridInfoJsonFileInfo::KovDefaultGridInfoJsonFileInfo;
};

/// The resource path Data/GridInfos/<name>. A grid written to it lands under the working directory,
/// from where its author copies it into the content.
class KovResourcesGridInfoJsonFileInfo : public KovDefaultGridInfoJsonFileInfo {
 public:
  using KovDefaultGridInfoJsonFileInfo::KovDefaultGridInfoJsonFileInfo;

  std::filesystem::path GetFullDirectoryPath() const override;
  std::filesystem::path GetFullPath() const override;
};

class KovGridInfoJsonReader : public IKovGridInfoReader {
 public:
  explicit KovGridInfoJsonReader(std::shared_ptr<const IKovGridInfoFileInfo> fileInfo = nullptr)
      : _fileInfo(std::move(fileInfo)) {}

  const IKovGridInfoFileInfo* GetFileInfo() const override { return _fileInfo.get(); }

  std::shared_ptr<Model::KovGridInfo> Read() const override;
  std::shared_ptr<Model::KovGridInfo> Read(std::string_view text) const override;
  /// Throws a `FileError` that names the file unless it holds a whole and sound grid.
  std::shared_ptr<Model::KovGridInfo> ReadFile(const std::filesystem::path& file) const;

 private:
  std::shared_ptr<const IKovGridInfoFileInfo> _fileInfo;
};

class KovGridInfoJsonWriter : public IKovGridInfoWriter {
 public:
  explicit KovGridInfoJsonWriter(std::shared_ptr<const IKovGridInfoFileInfo> fileInfo)
      : _fileInfo(std::move(fileInfo)) {}

  const IKovGridInfoFileInfo* GetFileInfo() const override { return _fileInfo.get(); }

  void Write(const Model::KovGridInfo& grid) const override;

 private:
  std::shared_ptr<const IKovGridInfoFileInfo> _fileInfo;
};

namespace Extensions::KovStringExt {

/// The grid of this name in the persistent location; null when there is none.
std::shared_ptr<Model::KovGridInfo> ReadJsonGridInfoByFileName(std::string fileName);

}  // namespace Extensions::KovStringExt
}  // namespace Kovenza::Engine::Systems::FireSystem::Serialization::Json
