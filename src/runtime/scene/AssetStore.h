#pragma once

#include <map>

#include "runtime/core/Context.h"
#include "runtime/scene/Asset.h"

namespace Runtime {

/// Knows every asset in memory and takes them through their lives. For the runtime itself.
class AssetStore {
 public:
  static AssetStore& Current() { return Shared<AssetStore>(); }

  /// A new asset, before any of its callbacks.
  Ref<Asset> Make(const TypeInfo& type, std::string name, int id = 0);
  static void Validate(Asset& asset);
  static void Enable(Asset& asset);

  /// Ends an asset whoever still holds it.
  void Destroy(Asset& asset);
  void DestroyEverything();
  void Forget(const Asset& asset) { _assets.erase(asset._serial); }

  std::vector<Ref<Asset>> FindAll(const TypeInfo& type) const;

 private:
  static void Disable(Asset& asset);

  std::map<std::uint64_t, Asset*> _assets;
  std::uint64_t _lastSerial = 0;
};

}  // namespace Runtime
