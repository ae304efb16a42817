#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Math.h"

namespace Kovenza::Engine::HardCodeds {

/// A top-level folder of the resources.
struct KovAssetFolder {
  constexpr explicit KovAssetFolder(std::string_view pathWithSlash)
      : Path(pathWithSlash.substr(0, pathWithSlash.size() - 1)), Path_(pathWithSlash) {}

  /// The path of `resource` inside this folder.
  std::string Get(std::string_view resource) const { return std::string(Path_).append(resource); }

  std::string_view Path;
  std::string_view Path_;  ///< With a trailing slash.
};

namespace KovAssets {
inline constexpr KovAssetFolder Animations{"Animations/"};
inline constexpr KovAssetFolder Animators{"Animators/"};
inline constexpr KovAssetFolder Data{"Data/"};
inline constexpr KovAssetFolder Fonts{"Fonts/"};
inline constexpr KovAssetFolder Materials{"Materials/"};
inline constexpr KovAssetFolder Models{"Models/"};
inline constexpr KovAssetFolder PhysicMaterials{"PhysicMaterials/"};
inline constexpr KovAssetFolder Templates{"Templates/"};
inline constexpr KovAssetFolder Shaders{"Shaders/"};
inline constexpr KovAssetFolder Textures{"Textures/"};
}  // namespace KovAssets

/// The runtime's built-in layers.
namespace KovLayers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
}  // namespace KovLayers

namespace KovLayerMasks {
inline constexpr auto Everything = Runtime::LayerMask::Everything();
inline constexpr auto Nothing = Runtime::LayerMask();
inline constexpr auto Default = Runtime::LayerMask::Of(KovLayers::Default);
inline constexpr auto TransparentFX = Runtime::LayerMask::Of(KovLayers::TransparentFX);
inline constexpr auto IgnoreRaycast = Runtime::LayerMask::Of(KovLayers::IgnoreRaycast);
inline constexpr auto Water = Runtime::LayerMask::Of(KovLayers::Water);
inline constexpr auto UI = Runtime::LayerMask::Of(KovLayers::UI);
}  // namespace KovLayerMasks

/// Build indices.
namespace KovScenes {
inline constexpr int Boot = 0;
}  // namespace KovScenes

namespace KovTags {
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Untagged = "Untagged";
}  // namespace KovTags

}  // namespace Kovenza::Engine::HardCodeds

/// Where authoring tools put the framework's menu entries.
namespace Kovenza::KovMenuItems {
inline constexpr std::string_view Path = "Kovenza";
inline constexpr std::string_view Path_ = "Kovenza/";
inline constexpr std::string_view Seperator = "/";
}  // namespace Kovenza::KovMenuItems

/// Where authoring tools put a game's own menu entries.
namespace Kovenza::KovAppMenuItems {
inline constexpr std::string_view Path = "Kovenza App";
inline constexpr std::string_view Path_ = "Kovenza App/";
}  // namespace Kovenza::KovAppMenuItems
