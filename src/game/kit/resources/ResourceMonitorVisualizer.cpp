/*
 * Sends a pooled icon from a world position to the counter on the screen. The resource is not
 * raised in the call itself but in a callback handed to the flight, so code that reads the count
 * straight after the call must not rely on the new amount.
 */
#include "game/kit/resources/ResourceMonitorVisualizer.h"

#include "runtime/core/FindOnce.h"
#include "runtime/graphics/Camera.h"

namespace Stackyard {

using namespace Runtime;

void ResourceMonitorVisualizer::Describe(TypeBuilder<ResourceMonitorVisualizer>& type) {
  type.Field("_movableResourcePool", &ResourceMonitorVisualizer::_movableResourcePool)
      .Field("_resourceUIParentObject", &ResourceMonitorVisualizer::_resourceUIParentObject)
      .Field("_resource", &ResourceMonitorVisualizer::_resource)
      .Field("_visualizationDuration", &ResourceMonitorVisualizer::_visualizationDuration);
}

void ResourceMonitorVisualizer::PlayVisualization(Vec3 pickedItemWorldPos, int resourceAmount) {
  Runtime::FindOnce(_camMain, [] { return Camera::GetMain(); });
  // The callback holds its own reference to the resource instead of `this`, so it does not reach
  // back into this asset when it runs.
  _movableResourcePool->TakeFromPool()->PlayMoveSequenceFromWorldToUI(
      *_resourceUIParentObject, *_camMain, pickedItemWorldPos, _visualizationDuration,
      _movableResourcePool, [resource = _resource](int amount) { resource->Add(amount); },
      resourceAmount);
}

}  // namespace Stackyard
