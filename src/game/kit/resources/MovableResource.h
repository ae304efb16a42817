#pragma once

#include <functional>

#include "game/kit/items/ObjectPoolerSO.h"
#include "game/kit/resources/ResourceUI.h"

namespace Runtime {
class Camera;
}

namespace Stackyard {

namespace DataAssets::Pools {
class MovableResourcePoolerSO;
}

/// An icon that bursts out of a place in the world and flies into a counter on the screen.
class MovableResource : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<MovableResource>& type);

  /// The flight takes one and a half times `visualizationDuration` seconds. The icon then goes back
  /// to `smPool`, and `onSequenceEnded` gets `resourceAmount`.
  void PlayMoveSequenceFromWorldToUI(
      const RuntimeResourceUIVariable& scoreUIParentObject, const Runtime::Camera& cam,
      Runtime::Vec3 startingWorldPos, float visualizationDuration,
      Runtime::Ref<DataAssets::Pools::MovableResourcePoolerSO> smPool,
      std::function<void(int)> onSequenceEnded, int resourceAmount);

  /// For authoring: shows the icon of the resource.
  void Reset();

 private:
  Runtime::Ref<Runtime::Image> _resourceImage;
  Runtime::Ref<DataAssets::ResourceData> _resourceData;
};

namespace DataAssets::Pools {
class MovableResourcePoolerSO : public ObjectPoolerSO<MovableResource> {};
}  // namespace DataAssets::Pools

}  // namespace Stackyard
