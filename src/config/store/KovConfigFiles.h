#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "config/store/KovBinaryFormatter.h"
#include "config/store/KovCustomAssetConfigLoadServiceConfig.h"

// The steps between an asset and its file. They are cheap to make and keep nothing but the
// settings, which supply whatever a call leaves out.

namespace Kovenza::Engine::Data::Configuration::CustomAsset {

using KovStorageSettings = Runtime::Ref<Model::IKovCustomAssetConfigLoadServiceConfig>;

/// From a file to its text. A file that cannot be read or unwrapped is an error.
struct KovCustomAssetConfigLoadServiceConfigReader {
  /// A text file is UTF-8, unless a byte-order mark says otherwise.
  std::string Read(const std::filesystem::path& path, std::optional<bool> isBinary = {},
                   const KovBinaryFormatter& formatter = {}) const;
  std::string Read(const std::filesystem::path& path, const KovBinaryFormatter& formatter) const {
    return Read(path, std::nullopt, formatter);
  }
  /// The text of bytes read from a file.
  std::string Decode(std::string_view bytes, std::optional<bool> isBinary = {},
                     const KovBinaryFormatter& formatter = {}) const;

  KovStorageSettings Config;
};

/// From a text to its file, which is saved whole (`Runtime::Files::Save`): a failure is reported
/// there, and the file keeps its last complete content.
struct KovCustomAssetConfigLoadServiceConfigWriter {
  void Write(const std::filesystem::path& path, std::string_view text,
             std::optional<bool> isBinary = {}, const KovBinaryFormatter& formatter = {}) const;
  void Write(const std::filesystem::path& path, std::string_view text,
             const KovBinaryFormatter& formatter) const {
    Write(path, text, std::nullopt, formatter);
  }

  KovStorageSettings Config;
};

/// Between an asset and its JSON.
struct KovCustomAssetConfigLoadServiceConfigJsonConverter {
  using Kind = std::optional<Model::KovJsonSerializerType>;

  /// Nothing for an unknown kind.
  std::optional<std::string> SerializeObject(const Runtime::Object& value, Kind kind = {}) const;

  /// Sets the members that `text` names, but never an asset's name, which decides where it is
  /// saved. An error is logged, and `target` keeps what was applied before it.
  void PopulateObject(std::string_view text, Runtime::Object& target, Kind kind = {}) const;

  /// The same from a file. One whose bytes cannot be applied is logged and kept as ".damaged"; one
  /// that cannot be read is logged and left as it is, and `target` keeps its values.
  void PopulateObjectAtPath(const std::filesystem::path& path, Runtime::Object& target,
                            Kind kind = {}) const;

  KovStorageSettings Config;
  KovCustomAssetConfigLoadServiceConfigReader ConfigReader{Config};
};

/// From an asset to its file.
struct KovCustomAssetConfigLoadServiceConfigJsonWriter {
  void Write(const std::filesystem::path& path, const Runtime::Object& value,
             std::optional<bool> isBinary = {}, const KovBinaryFormatter& formatter = {}) const;
  void Write(const std::filesystem::path& path, const Runtime::Object& value,
             const KovBinaryFormatter& formatter) const {
    Write(path, value, std::nullopt, formatter);
  }

  KovStorageSettings Config;
  KovCustomAssetConfigLoadServiceConfigJsonConverter JsonConverter{Config};
  KovCustomAssetConfigLoadServiceConfigWriter Writer{Config};
};

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
