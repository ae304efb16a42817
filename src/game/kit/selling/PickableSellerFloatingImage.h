#pragma once

#include "game/kit/selling/PickableSellerBase.h"

namespace Stackyard {
class ResourceMonitorVisualizer;
}

namespace Stackyard::Pickables {

/// Turns each item into an icon that flies to its counter on the screen, and pays when it lands.
class PickableSellerFloatingImage : public PickableSellerBase {
 public:
  static void Describe(Runtime::TypeBuilder<PickableSellerFloatingImage>& type);

 protected:
  void OnJump(Pickable& pickable) override;

 private:
  Runtime::Ref<ResourceMonitorVisualizer> _scoreMonitorVisualizer;
};

}  // namespace Stackyard::Pickables
