/*
 * Keeps plain pointers to assets in a map keyed by a rising serial, which makes listings follow
 * creation, and runs their callbacks under a guard.
 */
#include "runtime/scene/AssetStore.h"

#include "runtime/scene/World.h"

namespace Runtime {

Ref<Asset> AssetStore::Make(const TypeInfo& type, std::string name, int id) {
  if (!type.IsAssignableTo(TypeOf<Asset>())) throw Error("{} is not an asset", type.name);
  Ref<Asset> asset = static_cast<Asset*>(type.Construct().release());
  asset->HandOverToRefs();
  asset->_name = std::move(name);
  asset->_id = id;
  asset->_serial = ++_lastSerial;
  _assets[_lastSerial] = asset.Get();
  return asset;
}

void AssetStore::Validate(Asset& asset) {
  RunGuarded(&asset, [&] { asset.OnValidate(); });
}

void AssetStore::Enable(Asset& asset) {
  asset._isLive = true;
  RunGuarded(&asset, [&] { asset.OnCreate(); });
  RunGuarded(&asset, [&] { asset.OnEnable(); });
}

void AssetStore::Disable(Asset& asset) {
  // The flag falls before the callback runs, so an `OnDisable` that destroys its own asset is not
  // called again.
  if (std::exchange(asset._isLive, false)) RunGuarded(&asset, [&] { asset.OnDisable(); });
}

void AssetStore::Destroy(Asset& asset) {
  const Ref<Asset> held = asset;
  Disable(asset);
  // `OnDisable` may have destroyed the asset already, which empties `held`; going on would hand it
  // to `Bury` twice.
  if (!held) return;
  Forget(asset);
  asset.Expire();
  World::Current().Bury(std::unique_ptr<Object>(&asset));
}

void AssetStore::DestroyEverything() {
  // Everything is disabled before anything is destroyed, so each `OnDisable` can still use other
  // assets.
  for (const Ref<Asset>& asset : FindAll(TypeOf<Asset>())) {
    if (asset) Disable(*asset);
  }
  while (!_assets.empty()) Destroy(*_assets.begin()->second);
}

std::vector<Ref<Asset>> AssetStore::FindAll(const TypeInfo& type) const {
  std::vector<Ref<Asset>> found;
  for (const auto& [serial, asset] : _assets) {
    if (type.Cast(*asset)) found.emplace_back(asset);
  }
  return found;
}

}  // namespace Runtime
