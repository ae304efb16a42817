#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/KovAppDataPath.h"
#include "foundation/KovInterfaces.h"
#include "runtime/scene/Asset.h"

namespace Kovenza::Engine::Data::Configuration::Model {

enum class KovJsonSerializerType {
  Engine,  ///< The runtime's plain form: the editable fields under their own names.
  Json,    ///< The framework's default member rules.
};

}  // namespace Kovenza::Engine::Data::Configuration::Model

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model {

using Configuration::Model::KovJsonSerializerType;
using Data::Model::KovAppDataPath;

/// Where configuration files are kept, and in which form.
class IKovCustomAssetConfigLoadServiceConfig : public virtual IO::IKovRootPath {
 public:
  /// Whether the JSON is wrapped by `KovBinaryFormatter`.
  virtual bool IsBinary() const = 0;
  virtual KovAppDataPath GetDataPath() const = 0;
  virtual KovJsonSerializerType GetJsonSerializerType() const = 0;
  /// The folder below the data folder.
  virtual std::filesystem::path GetDirectory() const = 0;
  /// With its dot.
  virtual std::string GetFileExtension() const = 0;

  /// "<root>/<name>_<id>_<additions joined by _><extension>". Without a root it is an error.
  virtual std::filesystem::path GetFilePath(
      const Runtime::Asset& asset, const std::vector<std::string>& additions = {}) const = 0;
};

class KovCustomAssetConfigLoadServiceConfigBase
    : public Runtime::Asset,
      public virtual IKovCustomAssetConfigLoadServiceConfig {
 public:
  static void Describe(Runtime::TypeBuilder<KovCustomAssetConfigLoadServiceConfigBase>& type);

  bool IsBinary() const override { return _isBinary; }
  KovAppDataPath GetDataPath() const override { return _dataPath; }
  KovJsonSerializerType GetJsonSerializerType() const override { return _jsonSerializerType; }
  std::filesystem::path GetDirectory() const override;
  std::string GetFileExtension() const override { return _fileExtension; }

  /// The root that was set, else the directory in the data folder; empty for `Resources`.
  std::string GetRootPath() const override;
  void SetRootPath(std::string rootPath) override { _rootPath = std::move(rootPath); }

  std::filesystem::path GetFilePath(const Runtime::Asset& asset,
                                    const std::vector<std::string>& additions = {}) const override;

 protected:
  KovCustomAssetConfigLoadServiceConfigBase() = default;

 private:
  KovAppDataPath _dataPath = KovAppDataPath::PersistentDataPath;
  KovJsonSerializerType _jsonSerializerType = KovJsonSerializerType::Json;
  bool _isBinary = true;
  std::vector<std::string> _directoryNames{"Data", "Configuration"};
  std::string _fileExtension = ".cache";
  mutable std::string _rootPath;
};

class KovCustomAssetConfigLoadServiceConfig : public KovCustomAssetConfigLoadServiceConfigBase {};

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model
