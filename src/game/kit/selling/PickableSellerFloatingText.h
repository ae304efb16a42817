#pragma once

#include "game/kit/items/ObjectPoolerSO.h"
#include "game/kit/saving/Saveables.h"
#include "game/kit/selling/PickableSellerBase.h"
#include "runtime/graphics/WorldText.h"

namespace Runtime {
class Camera;
}

namespace Stackyard::DataAssets::Pools {
class TextPoolerSO : public ObjectPoolerSO<Runtime::WorldText> {};
}  // namespace Stackyard::DataAssets::Pools

namespace Stackyard::Pickables {

/// Pays for each item at once, and lets its value float up as a number.
class PickableSellerFloatingText : public PickableSellerBase {
 public:
  static void Describe(Runtime::TypeBuilder<PickableSellerFloatingText>& type);

 protected:
  void OnStart() override;
  void OnJump(Pickable& pickable) override;

 private:
  void ShowValue(int value);

  Runtime::Ref<DataAssets::SaveableRuntimeIntVariable> _incomeResource;
  Runtime::Ref<DataAssets::Pools::TextPoolerSO> _textPooler;
  float _feedbackXRandomRange = 0;  ///< How far the number may drift to either side.
  float _feedbackUpMovementDistance = 0;
  float _feedbackShownDuration = 0;  ///< Seconds.
  Runtime::Ref<Runtime::Camera> _camera;
};

}  // namespace Stackyard::Pickables
