/*
 * Flies an icon from a world position to a counter in two stages, a burst outwards and a landing,
 * and then reports the amount. The icon is made a child of the counter first, so the landing can
 * simply aim at local zero.
 */
#include "game/kit/resources/MovableResource.h"

#include "runtime/canvas/Image.h"
#include "runtime/core/Random.h"
#include "runtime/graphics/Camera.h"
#include "runtime/tween/Tweens.h"

namespace Stackyard {

using namespace Runtime;
using DataAssets::Pools::MovableResourcePoolerSO;

namespace {

constexpr float BurstPixels = 100;
constexpr Vec3 LandingScale{0.5f};
constexpr float LandingOvershoot = 5;

}  // namespace

void MovableResource::Describe(TypeBuilder<MovableResource>& type) {
  type.Field("_resourceImage", &MovableResource::_resourceImage)
      .Field("_resourceData", &MovableResource::_resourceData);
}

void MovableResource::Reset() { _resourceImage->sprite = _resourceData->Sprite; }

void MovableResource::PlayMoveSequenceFromWorldToUI(
    const RuntimeResourceUIVariable& scoreUIParentObject, const Camera& cam, Vec3 startingWorldPos,
    float visualizationDuration, Ref<MovableResourcePoolerSO> smPool,
    std::function<void(int)> onSequenceEnded, int resourceAmount) {
  // Read once, so that the flight and its completion use the same counter even if the variable
  // changes meanwhile.
  const Ref<ResourceUI> counter = scoreUIParentObject.RuntimeValue;
  Transform& icon = GetTransform();
  icon.SetParent(counter->GetTransform());
  icon.SetPosition(Vec3(Vec2(cam.WorldToScreenPoint(startingWorldPos)), 0));
  icon.SetLocalScale(Vec3());

  const Vec3 burst(Random::Current().InsideUnitCircle() * BurstPixels, 0);
  // For a duration of 1, the burst and growth share the first 0.5 seconds, and the shrinking and
  // flight share the next 1, which makes 1.5 in all.
  const float burstSeconds = visualizationDuration / 2;
  Sequence(icon)
      .Append(Tweens::MoveBy(icon, burst, burstSeconds))
      .Join(Tweens::Scale(icon, Vec3(1), burstSeconds))
      .Append(Tweens::Scale(icon, LandingScale, visualizationDuration)
                  .SetEase(Ease::InBack, LandingOvershoot))
      .Join(Tweens::LocalMove(icon, Vec3(), visualizationDuration).SetEase(Ease::InQuart))
      .OnComplete(this, [=, this] {
        // The landing leaves the icon at half size, so its scale is restored before it returns to
        // the pool.
        GetTransform().SetLocalScale(Vec3(1));
        smPool->PutBackToPool(*this);
        counter->PlayResourceImageEffect();
        onSequenceEnded(resourceAmount);
      });
}

}  // namespace Stackyard
