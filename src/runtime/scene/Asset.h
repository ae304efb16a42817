#pragma once

#include <string>
#include <vector>

#include "runtime/reflection/TypeBuilder.h"

namespace Runtime {

enum class HideFlags { None };

/// Shared data that outlives scenes: settings, item kinds, meshes, clips. One loaded from content
/// lives as long as the application; one made by `CreateAsset` as long as some `Ref` holds it.
class Asset : public Object {
 public:
  using RootType = Asset;
  static void Describe(TypeBuilder<Asset>& type);

  ~Asset() override;

  /// For a loaded asset, the name of its file.
  const std::string& GetAssetName() const { return _name; }

  /// The id written in its file, else a negative one derived from its path; 0 without a file.
  int GetAssetId() const { return _id; }

  std::string GetDebugName() const override;

 protected:
  Asset() = default;

  /// `OnCreate` then `OnEnable` run once the fields are set, those of the assets it refers to too.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// When it is destroyed by `Destroy` or the application ends.
  virtual void OnDisable() {}
  /// For authoring: runs once the fields have been read from a file, before `OnCreate`.
  virtual void OnValidate() {}

 private:
  friend class AssetStore;

  std::string _name;
  int _id = 0;
  std::uint64_t _serial = 0;
  bool _isLive = false;
};

/// A new asset with default fields.
Ref<Asset> CreateAsset(const TypeInfo& type, std::string name = {});
template <class T>
Ref<T> CreateAsset(std::string name = {}) {
  return CreateAsset(TypeOf<T>(), std::move(name)).template As<T>();
}

/// A new asset with the name and the declared fields of `source`.
Ref<Asset> CloneAsset(const Asset& source);

/// Every asset in memory that is a `T`, in the order of creation.
std::vector<Ref<Asset>> FindAssets(const TypeInfo& type);
template <class T>
std::vector<Ref<T>> FindAssets() {
  std::vector<Ref<T>> found;
  for (const Ref<Asset>& asset : FindAssets(TypeOf<T>())) found.push_back(asset.As<T>());
  return found;
}

}  // namespace Runtime
