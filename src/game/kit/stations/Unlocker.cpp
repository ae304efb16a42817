/*
 * Sells a closed area bit by bit to whoever stands in the zone. Entering starts a countdown and
 * the Spend routine together; once the countdown is over, each tick moves some money into the
 * price, until AppearHandle finds it paid, records the unlock and opens the area. AppearHandle
 * also runs on each change of the player's money while the zone is subscribed. The flag
 * isInInteraction is true only during the countdown, so spending waits for it to become false.
 */
#include "game/kit/stations/Unlocker.h"

#include <algorithm>

#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/resources/ResourceSpender.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/ProgressConfigs.h"
#include "game/store/progress/Saturating.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/graphics/WorldText.h"
#include "runtime/physics/Collider.h"
#include "runtime/tween/Tweens.h"

namespace Stackyard {

using namespace Runtime;
using namespace Kovenza::Casaloft::Engine;

namespace {

constexpr float TickSeconds = 0.03f;
constexpr float RestingScale = 0.5f;
constexpr float OccupiedScale = 0.6f;
constexpr float ResizeSeconds = 0.3f;
constexpr float VanishSeconds = 1;

// Entry and exit use the same test, so a collider that could not start the spending cannot stop it
// either.
bool CanSpend(const Collider& other) {
  return other.GetComponent<InventoryManager>() && other.GetComponent<ResourceSpender>();
}

}  // namespace

void Unlocker::Describe(TypeBuilder<Unlocker>& type) {
  type.Field("UnlockArea", &Unlocker::UnlockArea)
      .Field("Wall", &Unlocker::Wall)
      .Field("_resourceCountText", &Unlocker::_resourceCountText)
      .Field("DecreaseAmount", &Unlocker::DecreaseAmount)
      .Field("UnlockConfig", &Unlocker::UnlockConfig)
      .Field("countdownTime", &Unlocker::countdownTime)
      .Field("presentationConfig", &Unlocker::presentationConfig);
}

void Unlocker::OnValidate() {
  // Validation may run before both references are set, and ShowPrice uses the two of them without
  // a check.
  if (UnlockConfig && _resourceCountText) ShowPrice();
}

void Unlocker::OnCreate() {
  // An area bought earlier opens directly, without a new payment or the shrinking of the zone.
  if (UnlockConfig->isUnlock.Get()) OpenArea();
}

void Unlocker::OnEnable() {
  _moneyChanges.Cancel();
  _moneyChanges = GetPresentationConfig().TotalMoney.Subscribe<&Unlocker::AppearHandle>(this);
}

void Unlocker::OnTriggerEnter(Collider& other) {
  if (!CanSpend(other)) return;
  Log::Commentary("We Enter UNLOCK AREA");
  ResizeZone(OccupiedScale);
  isInInteraction = true;
  timer = countdownTime;
  // Ends the routine of an earlier entry first. Two of them running would charge twice per tick.
  StopSpending();
  _cor = StartRoutine(Spend());
}

void Unlocker::OnTriggerExit(Collider& other) {
  if (!CanSpend(other)) return;
  Log::Commentary("We EXIT UNLOCK AREA");
  ResizeZone(RestingScale);
  isInInteraction = false;
  // Needed along with the flag: false also means that the countdown is over, so a routine left
  // running would start to charge after the carrier has gone.
  StopSpending();
}

void Unlocker::OnPhysicsStep() {
  if (!isInInteraction) return;
  if (timer > 0) {
    timer -= Time::GetDelta();
  } else {
    // The countdown has run out, and from now on Spend may take money.
    isInInteraction = false;
  }
}

Task<> Unlocker::Spend() {
  while (true) {
    if (!isInInteraction && GetPresentationConfig().TotalMoney.Get() > 0) SpendMoney();
    // About 33 ticks a second, so a DecreaseAmount of 5 takes up to about 165 a second.
    co_await Seconds(TickSeconds);
  }
}

void Unlocker::SpendMoney() {
  Reactive<int>& money = GetPresentationConfig().TotalMoney;
  Reactive<int>& price = UnlockConfig->RequiredResource;
  // The smallest of the three keeps both balances from falling below zero. With a DecreaseAmount
  // of 10, 4 in money and a price of 7, the tick pays 4 and leaves a price of 3.
  const int amount = std::min({DecreaseAmount, money.Get(), price.Get()});
  if (amount <= 0) return;
  AddSaturating(money, -amount);
  AddSaturating(price, -amount);
  // The money changed before the price did, so the tick that pays the last of it opens the zone
  // itself: waiting for the next change of the money would charge one tick more, or never come.
  AppearHandle();
}

void Unlocker::AppearHandle() {
  ShowPrice();
  if (!IsPaid()) return;
  // Stored before the area opens; OnCreate reads this flag to open the area again later.
  UnlockConfig->isUnlock.Set(true);
  OpenArea();
  Tweens::Scale(GetTransform(), Vec3(), VanishSeconds).SetEase(Ease::Linear);
}

bool Unlocker::IsPaid() const {
  // Saves of earlier builds may hold a price below zero: such a zone was paid, too.
  return UnlockConfig->RequiredResource.Get() <= 0;
}

void Unlocker::ShowPrice() {
  _resourceCountText->text = std::to_string(UnlockConfig->RequiredResource.Get());
}

void Unlocker::OpenArea() {
  // An open zone is done with the money for good.
  _moneyChanges.Cancel();
  Wall->GetSceneObject().SetActive(false);
  UnlockArea->GetSceneObject().SetActive(true);
  // The parent holds this zone as well, so switching it off comes last, after the wall and the
  // area are set.
  GetTransform().GetParent()->GetSceneObject().SetActive(false);
}

void Unlocker::ResizeZone(float scale) {
  // Scales the parent, so all that belongs to the zone grows and shrinks together.
  Tweens::Scale(*GetTransform().GetParent(), Vec3(scale), ResizeSeconds).SetEase(Ease::OutSine);
}

PresentationConfig& Unlocker::GetPresentationConfig() {
  return *Runtime::FindOnce(
      presentationConfig, [] { return LoadConfig<PresentationConfig>(ConfigPaths::Presentation); });
}

}  // namespace Stackyard
