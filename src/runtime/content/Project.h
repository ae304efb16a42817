#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/reflection/TypeBuilder.h"

namespace Runtime {

/// What project.json says about the game.
struct Project {
  static constexpr std::string_view FileName = "project.json";

  static void Describe(TypeBuilder<Project>& type);
  static const Project& Current();
  /// Throws a `ContentError` when the file is missing or malformed.
  static Project Read(const std::filesystem::path& contentFolder);
  /// Reads the project of `contentFolder` and makes it the current one.
  static const Project& Open(const std::filesystem::path& contentFolder);

  /// Built in are "Default" 0, "TransparentFX" 1, "IgnoreRaycast" 2, "Water" 4 and "UI" 5.
  std::optional<int> FindLayer(std::string_view layerName) const;
  /// The layers whose colliders meet those of `layer`. Symmetric; compute it once.
  LayerMask GetContactMask(int layer) const;

  std::string name;
  std::string company;
  std::string version;
  std::string identifier;
  /// The build list, as paths such as "Scenes/Boot". The first one starts the game.
  std::vector<std::string> scenes;
  /// The game's own layers, numbered from 6.
  std::vector<std::string> layers;
  /// A layer named here meets only those listed for it; two layers meet when both allow it.
  std::map<std::string, std::vector<std::string>> contacts;

 private:
  void CheckLayers() const;
};

}  // namespace Runtime
