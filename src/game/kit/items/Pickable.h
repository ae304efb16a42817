#pragma once

#include "runtime/scene/Asset.h"
#include "runtime/scene/Component.h"

namespace Stackyard::DataAssets::Pools {
class PickablePoolerSO;
}

namespace Stackyard::Pickables {

/// What all items of one kind share.
class PickableData : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<PickableData>& type);

  /// Whether a carrier shows the item on its stack or holds it hidden.
  bool IsVisible = true;
  int SellValue = 0;
};

/// The kind of an item is the pool that makes it.
using ItemKind = Runtime::Ref<DataAssets::Pools::PickablePoolerSO>;

/// Anything that is carried, stacked or sold. An object tagged "Money" loses this component at the
/// end of its first frame: money is collected where it lies, and never carried or pooled.
class Pickable : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<Pickable>& type);

  const PickableData& GetPickableData() const { return *_pickableData; }
  int GetSellValue() const { return _pickableData->SellValue; }
  Runtime::Vec3 GetDefaultScale() const { return _defaultLocalScale; }

  /// Stops whatever move the item is in and returns it to `Pool`.
  void ReleasePool();

  /// Set by the pool that made the item.
  ItemKind Pool;

 protected:
  void OnCreate() override;

 private:
  void ResetState();

  Runtime::Ref<PickableData> _pickableData;
  Runtime::Vec3 _defaultLocalScale{1};
};

}  // namespace Stackyard::Pickables
