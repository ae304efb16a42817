#pragma once

// Private to the content folder.

#include <map>

#include "runtime/content/ContentIndex.h"
#include "runtime/core/Context.h"
#include "runtime/scene/Asset.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {

/// Loads assets, templates and scenes from the index, and holds the first two from then on.
class ResourceLibrary {
 public:
  static ResourceLibrary& Current() { return Shared<ResourceLibrary>(); }

  /// Loads everything the game ships, without running a callback, and throws on the first fault.
  static void CheckAllContent();

  /// An asset or a template's root; empty when there is none at `path`.
  Ref<Object> Load(std::string_view path);
  /// The class of the asset in `file`, without loading it.
  static const TypeInfo& GetAssetType(const ContentFile& file);
  /// An asset written in place of a reference to one.
  Ref<Asset> ReadInlineAsset(const JsonNode& node, const TypeInfo& wanted);
  /// The scene's roots, dormant.
  std::vector<SceneObject*> BuildScene(std::string_view path);

 private:
  /// Runs `load`. Callbacks wait for the outermost load, when every field is set.
  void Batch(FunctionRef<void()> load);
  void LoadAsset(const std::string& path, const ContentFile& file);
  void LoadTemplate(const std::string& path);
  void ReadAssetFields(const JsonNode& node, Asset& asset);

  std::map<std::string, Ref<Object>, std::less<>> _loaded;
  std::map<int, std::string> _pathsById;
  std::vector<Ref<Asset>> _newAssets;
  std::vector<Ref<SceneObject>> _newTrees;
  bool _isLoading = false;
};

}  // namespace Runtime
