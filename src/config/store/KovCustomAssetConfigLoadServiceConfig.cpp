/*
 * Works out where an asset's file lies, from the data folder, the directory names and the asset's
 * own name and id. The root is computed on first use and then kept.
 */
#include "config/store/KovCustomAssetConfigLoadServiceConfig.h"

#include <fmt/format.h>

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model {

void KovCustomAssetConfigLoadServiceConfigBase::Describe(
    Runtime::TypeBuilder<KovCustomAssetConfigLoadServiceConfigBase>& type) {
  using Self = KovCustomAssetConfigLoadServiceConfigBase;
  // The root path is not among the fields, since it is derived or set by a call.
  type.Field("dataPath", &Self::_dataPath)
      .Field("jsonSerializerType", &Self::_jsonSerializerType)
      .Field("isBinary", &Self::_isBinary)
      .Field("directoryNames", &Self::_directoryNames)
      .Field("fileExtension", &Self::_fileExtension);
}

std::filesystem::path KovCustomAssetConfigLoadServiceConfigBase::GetDirectory() const {
  std::filesystem::path directory;
  for (const std::string& name : _directoryNames) directory /= name;
  return directory;
}

std::string KovCustomAssetConfigLoadServiceConfigBase::GetRootPath() const {
  // Once filled, the root no longer follows changes to the data path or directory names. Without a
  // folder it stays empty, and the next call tries again.
  if (_rootPath.empty()) {
    if (const auto folder = GetFolder(GetDataPath())) _rootPath = *folder / GetDirectory();
  }
  return _rootPath;
}

std::filesystem::path KovCustomAssetConfigLoadServiceConfigBase::GetFilePath(
    const Runtime::Asset& asset, const std::vector<std::string>& additions) const {
  const std::filesystem::path root = GetRootPath();
  if (root.empty()) throw Runtime::Error("Configuration files cannot be kept in the resources");
  // An asset "Audio" with id 7 and no additions gives "Audio_7_.cache" by default; the second
  // underscore stays.
  return root / fmt::format("{}_{}_{}{}", asset.GetAssetName(), asset.GetAssetId(),
                            fmt::join(additions, "_"), GetFileExtension());
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model
