/*
 * Finishes a sale by returning the landed item to its pool and passing its position and sell value
 * to the visualizer. No counter is touched here: the payment is left to the visualizer's callback.
 */
#include "game/kit/selling/PickableSellerFloatingImage.h"

#include "game/kit/resources/ResourceMonitorVisualizer.h"

namespace Stackyard::Pickables {

void PickableSellerFloatingImage::Describe(
    Runtime::TypeBuilder<PickableSellerFloatingImage>& type) {
  type.Base<PickableSellerBase>().Field("_scoreMonitorVisualizer",
                                        &PickableSellerFloatingImage::_scoreMonitorVisualizer);
}

void PickableSellerFloatingImage::OnJump(Pickable& pickable) {
  pickable.ReleasePool();
  _scoreMonitorVisualizer->PlayVisualization(pickable.GetTransform().GetPosition(),
                                             pickable.GetSellValue());
}

}  // namespace Stackyard::Pickables
