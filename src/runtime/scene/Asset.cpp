/*
 * Creates, copies and lists assets through the current `AssetStore`. Creation and cloning both
 * call `Make` first and `Enable` last, so the callbacks of a new asset find its fields already
 * set.
 */
#include "runtime/scene/Asset.h"

#include "runtime/core/Context.h"
#include "runtime/scene/AssetStore.h"

namespace Runtime {

void Asset::Describe(TypeBuilder<Asset>& type) {
  // Neither has a setter: the name steers where an asset is saved, so no file may change it.
  type.Property("name", &Asset::GetAssetName).Property("hideFlags", [](const Asset&) {
    return HideFlags::None;
  });
}

Asset::~Asset() {
  // An asset may outlive the store, and then there is no table to leave.
  if (AssetStore* store = Context::Current().Find<AssetStore>()) store->Forget(*this);
}

std::string Asset::GetDebugName() const { return fmt::format("{}:{}", _name, GetTypeInfo().name); }

Ref<Asset> CreateAsset(const TypeInfo& type, std::string name) {
  Ref<Asset> asset = AssetStore::Current().Make(type, std::move(name));
  AssetStore::Enable(*asset);
  return asset;
}

Ref<Asset> CloneAsset(const Asset& source) {
  const TypeInfo& type = source.GetTypeInfo();
  Ref<Asset> copy = AssetStore::Current().Make(type, source.GetAssetName());
  // The function returns each target unchanged, so the clone refers to the same objects as its
  // source.
  CopyMembers(type, type.Cast(source), type.Cast(*copy), [](Object* target) { return target; });
  AssetStore::Enable(*copy);
  return copy;
}

std::vector<Ref<Asset>> FindAssets(const TypeInfo& type) {
  return AssetStore::Current().FindAll(type);
}

}  // namespace Runtime
