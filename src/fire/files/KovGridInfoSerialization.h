#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fire/grid/KovGridInfo.h"

namespace Kovenza::Engine::Systems::FireSystem::Serialization {

/// Where a grid file is.
class IKovGridInfoFileInfo {
 public:
  virtual ~IKovGridInfoFileInfo() = default;

  virtual std::string GetRootDirectoryName() const = 0;
  virtual std::string GetDirectoryName() const = 0;
  virtual std::string GetFileName() const = 0;
  virtual std::string GetFileNameExtension() const = 0;

  virtual std::filesystem::path GetFullDirectoryPath() const = 0;
  virtual std::filesystem::path GetFullPath() const = 0;
};

class IKovGridInfoReader {
 public:
  virtual ~IKovGridInfoReader() = default;

  /// Null for a reader without a location.
  virtual const IKovGridInfoFileInfo* GetFileInfo() const = 0;

  /// The grid at the reader's location; null when there is no such file.
  virtual std::shared_ptr<Model::KovGridInfo> Read() const = 0;
  /// Throws unless `text` holds a whole and sound grid.
  virtual std::shared_ptr<Model::KovGridInfo> Read(std::string_view text) const = 0;
};

class IKovGridInfoWriter {
 public:
  virtual ~IKovGridInfoWriter() = default;

  virtual const IKovGridInfoFileInfo* GetFileInfo() const = 0;

  /// Replaces the file whole, creating its folders.
  virtual void Write(const Model::KovGridInfo& grid) const = 0;
};

class IKovGridInfoFileNameGenerator {
 public:
  virtual ~IKovGridInfoFileNameGenerator() = default;

  virtual std::string Generate(std::string_view name) const = 0;
};

/// The name as it is.
class KovGridInfoFileNameGenerator : public IKovGridInfoFileNameGenerator {
 public:
  std::string Generate(std::string_view name) const override { return std::string(name); }
};

/// The name with the local date and time: "Barn-2031.04.09 17.05".
class KovByDateGridInfoFileNameGenerator : public IKovGridInfoFileNameGenerator {
 public:
  std::string Generate(std::string_view name) const override;
};

}  // namespace Kovenza::Engine::Systems::FireSystem::Serialization
