/*
 * Pays out a money item on the player's first touch, then animates and destroys it. The purse is
 * credited at once, while the object lives on until its jump ends. `Collected` and the `GetMoney`
 * message follow the payment, so their listeners can already read the new total.
 */
#include "game/store/money/CollectableMoney.h"

#include "foundation/KovConstants.h"
#include "game/kit/items/Pickable.h"
#include "game/kit/player/ArcadeIdleMover.h"
#include "game/store/StoreEvents.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/ProgressConfigs.h"
#include "game/store/progress/Saturating.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Log.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/Find.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::Casaloft::Engine {

using namespace Runtime;
using Kovenza::Reactive::Engine::KovMessageBus;
namespace KovTags = Kovenza::Engine::HardCodeds::KovTags;

namespace {

constexpr Vec3 Twirl{0, 45, 0};
constexpr float TwirlSeconds = 0.5f;
constexpr float JumpHeight = 1;
constexpr float JumpSeconds = 0.25f;

}  // namespace

void CollectableMoney::Describe(TypeBuilder<CollectableMoney>& type) {
  type.Field("PickableData", &CollectableMoney::PickableData)
      .Field("presentationConfig", &CollectableMoney::presentationConfig);
}

void CollectableMoney::OnTriggerEnter(Collider& other) {
  if (_isCollected || !other.HasTag(KovTags::Player)) return;
  // The object stays in the scene during the jump and may be touched again. Setting this first
  // keeps it from paying twice.
  _isCollected = true;
  Log::Commentary("Collected Money");
  JumpTo(other.GetTransform().GetPosition());

  PresentationConfig& purse = GetPresentationConfig();
  // A rate of 2.9 counts as 2, so an item worth 5 pays 10, and a rate below 1 pays nothing. As a
  // double, the rate lets the product pass the range of an int, and `AddSaturating` then clamps
  // the total.
  const double rate = SaturateToInt(purse.IncomeRate.Get());
  AddSaturating(purse.TotalMoney, PickableData->SellValue * rate);
  Collected.Emit(GetSceneObject());
  KovMessageBus::Publish(EconomyEvent::GetMoney());
}

// Jumps to where the player stood at the touch, without following. The jump takes 0.25 seconds and
// the twirl 0.5, so the item is destroyed before the twirl is over.
void CollectableMoney::JumpTo(Vec3 position) {
  Tweens::RotateBy(GetTransform(), Twirl, TwirlSeconds);
  Tweens::Jump(GetTransform(), position, JumpHeight, 1, JumpSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete(this, [this] { Destroy(GetSceneObject()); });
}

PresentationConfig& CollectableMoney::GetPresentationConfig() {
  return *Runtime::FindOnce(
      presentationConfig, [] { return LoadConfig<PresentationConfig>(ConfigPaths::Presentation); });
}

Ref<Stackyard::ArcadeIdleMover> CollectableMoney::GetPlayerTransform() {
  return Runtime::FindOnce(player, [] { return FindFirst<Stackyard::ArcadeIdleMover>(); });
}

Ref<Stackyard::Pickables::Pickable> CollectableMoney::GetPickable() const {
  return GetComponent<Stackyard::Pickables::Pickable>();
}

}  // namespace Kovenza::Casaloft::Engine
