/*
 * Loads content by path and keeps assets and template roots in _loaded for later calls. Reading
 * one piece may load others, so the work runs inside Batch: nested loads join the outermost one,
 * and new assets and trees gather in two queues. When the outermost load has succeeded, Batch
 * validates and enables the assets and then validates the trees. Scenes go through the same batch
 * but are not kept, so each BuildScene call makes new objects.
 */
#include "runtime/content/ResourceLibrary.h"

#include "runtime/content/ContentReader.h"
#include "runtime/content/ObjectBuilder.h"
#include "runtime/core/Context.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/scene/AssetStore.h"
#include "runtime/scene/World.h"

namespace Runtime {
namespace {

/// The same on every launch (FNV-1a), and negative so that it never meets a written id.
int DeriveId(std::string_view path) {
  std::uint32_t hash = 2166136261;
  for (const char c : path) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619;
  // The shift leaves 0 to 2147483647, which maps to -1 down to -2147483648 without overflow.
  return -1 - static_cast<int>(hash >> 1);
}

}  // namespace

void ResourceLibrary::CheckAllContent() {
  // A library of its own keeps these objects out of the shared one, and its two queues serve as
  // the list of what to destroy at the end.
  ResourceLibrary scratch;
  scratch._isLoading = true;  // The batch never ends, so no callback ever runs.
  for (const auto& [path, entry] : ContentIndex::Current().GetEntries()) {
    if (!entry.isOwn) continue;
    if (entry.kind == ContentKind::Scene) {
      scratch.BuildScene(path);
    } else {
      scratch.Load(path);
    }
  }
  for (const Ref<SceneObject>& tree : scratch._newTrees) DestroyImmediately(tree);
  for (const Ref<Asset>& asset : scratch._newAssets) DestroyImmediately(asset);
}

Ref<Object> ResourceLibrary::Load(std::string_view path) {
  // An entry whose reference has become empty does not count, and its content is loaded again.
  if (const auto known = _loaded.find(path); known != _loaded.end() && known->second) {
    return known->second;
  }
  const ContentIndex::Entry* entry = ContentIndex::Current().Find(path);
  if (!entry || entry->kind == ContentKind::Scene) return {};

  const std::string key(path);
  Batch([&] {
    try {
      entry->kind == ContentKind::Asset ? LoadAsset(key, entry->file) : LoadTemplate(key);
    } catch (...) {
      // The loaders store their object before its fields are read; without this, a later call
      // would return one that is half read.
      _loaded.erase(key);
      throw;
    }
  });
  return _loaded.at(key);
}

const TypeInfo& ResourceLibrary::GetAssetType(const ContentFile& file) {
  const JsonNode& root = file.GetRoot();
  const TypeInfo* type = nullptr;
  file.At("type", [&] {
    if (!root.contains("type")) throw Error("an asset must name its type");
    type = &TypeRegistry::Current().Get(AsText(root["type"]));
  });
  return *type;
}

Ref<Asset> ResourceLibrary::ReadInlineAsset(const JsonNode& node, const TypeInfo& wanted) {
  const TypeInfo& type =
      node.contains("type") ? TypeRegistry::Current().Get(AsText(node["type"])) : wanted;
  // The node may name a more derived class than the field asks for, but not an unrelated one. The
  // asset gets no entry in _loaded, so each inline node makes its own.
  if (!type.IsAssignableTo(wanted)) throw Error("{} is not a {}", type.name, wanted.name);
  Ref<Asset> asset = AssetStore::Current().Make(type, type.name);
  ReadAssetFields(node, *asset);
  return asset;
}

std::vector<SceneObject*> ResourceLibrary::BuildScene(std::string_view path) {
  std::vector<SceneObject*> roots;
  Batch([&] {
    ObjectBuilder builder(ContentIndex::Current(), *this);
    roots = builder.BuildScene(ContentIndex::Current().Get(path, ContentKind::Scene));
    builder.ReadFields();
    _newTrees.insert(_newTrees.end(), roots.begin(), roots.end());
  });
  return roots;
}

void ResourceLibrary::Batch(FunctionRef<void()> load) {
  // A nested call finds the flag already set and just runs, leaving the callbacks to the outermost
  // one.
  if (std::exchange(_isLoading, true)) return load();
  try {
    load();
  } catch (...) {
    _isLoading = false;
    throw;
  }
  // The flag is cleared and both queues are emptied before the first callback, so a callback that
  // loads something starts a complete batch of its own. Taking the trees later would let that
  // batch pick them up.
  _isLoading = false;
  const std::vector<Ref<SceneObject>> trees = std::exchange(_newTrees, {});
  for (const Ref<Asset>& asset : std::exchange(_newAssets, {})) {
    AssetStore::Validate(*asset);
    AssetStore::Enable(*asset);
  }
  for (const Ref<SceneObject>& tree : trees) World::Current().Validate(*tree);
}

void ResourceLibrary::LoadAsset(const std::string& path, const ContentFile& file) {
  const TypeInfo& type = GetAssetType(file);
  const JsonNode& root = file.GetRoot();
  int id = DeriveId(path);
  file.At("id", [&] {
    if (root.contains("id")) id = ContentReader().ReadAs<int>(root["id"]);
    // The first path to use an id keeps it. Loading the same path again finds itself as the holder
    // and passes; a different path is an error.
    const std::string& holder = _pathsById.try_emplace(id, path).first->second;
    if (holder != path) throw Error("{} is also the id of '{}'", id, holder);
  });
  file.At("", [&] {
    const Ref<Asset> asset = AssetStore::Current().Make(type, GetLastSegment(path), id);
    _loaded[path] = asset;  // Before its fields, so that assets may refer to one another.
    ReadAssetFields(root, *asset);
  });
}

void ResourceLibrary::LoadTemplate(const std::string& path) {
  ObjectBuilder builder(ContentIndex::Current(), *this);
  SceneObject& root = builder.BuildTemplate(path);
  // Stored between the two passes, so that a field which refers to this same template finds it
  // instead of loading it again.
  _loaded[path] = root;
  builder.ReadFields();
  _newTrees.emplace_back(root);
}

void ResourceLibrary::ReadAssetFields(const JsonNode& node, Asset& asset) {
  const TypeInfo& type = asset.GetTypeInfo();
  ContentReader({.library = this}).ReadFields(node, type, type.Cast(asset), {"type", "id"});
  ContentReader::RunChecks(type, type.Cast(asset));
  // Queued only after its fields, so an asset loaded while they were being read stands earlier in
  // the queue and is enabled first.
  _newAssets.emplace_back(asset);
}

}  // namespace Runtime
