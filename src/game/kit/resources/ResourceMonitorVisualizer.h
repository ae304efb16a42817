#pragma once

#include "game/kit/resources/MovableResource.h"

namespace Stackyard {

/// Earns a resource with a show: an icon flies to the counter, which counts it as it lands.
class ResourceMonitorVisualizer : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<ResourceMonitorVisualizer>& type);

  void PlayVisualization(Runtime::Vec3 pickedItemWorldPos, int resourceAmount);

 private:
  Runtime::Ref<DataAssets::Pools::MovableResourcePoolerSO> _movableResourcePool;
  Runtime::Ref<RuntimeResourceUIVariable> _resourceUIParentObject;
  Runtime::Ref<DataAssets::SaveableRuntimeIntVariable> _resource;
  float _visualizationDuration = 0;  ///< Seconds.
  Runtime::Ref<Runtime::Camera> _camMain;
};

}  // namespace Stackyard
