/*
 * Sells the panel's upgrades and keeps its price labels current. A purchase turns the level of its
 * upgrade into a price through `PriceAt`, checks and takes the money, then raises a value in one
 * of the configurations that the methods share. `TotalMoney` drives the display, since
 * `HandleChangedValues` is subscribed to it. The money usually goes before the upgrade takes
 * effect, so purchases that change what a label should read refresh the labels once more at the
 * end. At the start, saved levels are brought into range before staff are brought back and the
 * subscription is made.
 */
#include "game/store/upgrades/UpgradeHandle.h"

#include <cmath>

#include "config/services/KovCustomAssetConfigLoadService.h"
#include "game/kit/workers/EmployeeMover.h"
#include "game/store/StoreEvents.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/Saturating.h"
#include "game/store/upgrades/CashierHandler.h"
#include "game/store/upgrades/UpgradeCard.h"
#include "runtime/canvas/Label.h"
#include "runtime/core/FindOnce.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::Casaloft::Engine {

using namespace Runtime;
using Kovenza::Reactive::Engine::KovMessageBus;

namespace {

// A share of the current value, so repeated purchases compound: a speed of 4 becomes 4.6, then
// 5.29.
constexpr float GrowthShare = 0.15f;
// Added as it stands, unlike the share above: a speed of 4 becomes 5, then 6.
constexpr float CustomerSpeedStep = 1;
constexpr float CloseSeconds = 0.2f;

// The level is the index of the next price to pay. With three prices, level 2 still finds the last
// one, while level 3 finds none, which the rest of the class reads as sold out. A negative level
// or an empty list gives none as well.
std::optional<float> PriceAt(const CostConfig::Prices& prices, int level) {
  if (level < 0 || level >= std::ssize(prices)) return std::nullopt;
  return prices[level];
}

std::optional<float> PriceAt(const CostConfig::Prices& prices,
                             const Runtime::Reactive<int>& level) {
  return PriceAt(prices, level.Get());
}

void Increment(Runtime::Reactive<int>& value) { AddSaturating(value, 1); }
void Grow(Runtime::Reactive<float>& value) { AddSaturating(value, value.Get() * GrowthShare); }

}  // namespace

void UpgradeHandle::Describe(TypeBuilder<UpgradeHandle>& type) {
  // The names are strings apart from the members, so renaming a member in C++ does not rename its
  // entry here. Their casing is not uniform: `onSpawnerCapacity` and `onExit` begin in lower case.
  type.Field("Cashier", &UpgradeHandle::Cashier)
      .Field("Worker", &UpgradeHandle::Worker)
      .Field("CharacterCost", &UpgradeHandle::CharacterCost)
      .Field("WorkerCost", &UpgradeHandle::WorkerCost)
      .Field("CustomerCost", &UpgradeHandle::CustomerCost)
      .Field("CharacterCapacityText", &UpgradeHandle::CharacterCapacityText)
      .Field("CharacterSpeedText", &UpgradeHandle::CharacterSpeedText)
      .Field("CharacterPickSpeedText", &UpgradeHandle::CharacterPickSpeedText)
      .Field("BoxSpawnerSpeedText", &UpgradeHandle::BoxSpawnerSpeedText)
      .Field("WorkerCapacityText", &UpgradeHandle::WorkerCapacityText)
      .Field("CashierTxt", &UpgradeHandle::CashierTxt)
      .Field("WorkerSpeedText", &UpgradeHandle::WorkerSpeedText)
      .Field("GetWorkerTxt", &UpgradeHandle::GetWorkerTxt)
      .Field("CustomerCapacityText", &UpgradeHandle::CustomerCapacityText)
      .Field("CustomerSpeedText", &UpgradeHandle::CustomerSpeedText)
      .Field("CustomerIncomeText", &UpgradeHandle::CustomerIncomeText)
      .Action("OnPlayerStackCapacity", &UpgradeHandle::OnPlayerStackCapacity)
      .Action("OnPlayerSpeed", &UpgradeHandle::OnPlayerSpeed)
      .Action("onSpawnerCapacity", &UpgradeHandle::onSpawnerCapacity)
      .Action("OnWorkerStackCapacity", &UpgradeHandle::OnWorkerStackCapacity)
      .Action("OnWorkerSpeed", &UpgradeHandle::OnWorkerSpeed)
      .Action("OnCashierSpawn", &UpgradeHandle::OnCashierSpawn)
      .Action("OnWorkerSpawn", &UpgradeHandle::OnWorkerSpawn)
      .Action("OnCustomerStackCapacity", &UpgradeHandle::OnCustomerStackCapacity)
      .Action("OnCustomerSpeed", &UpgradeHandle::OnCustomerSpeed)
      .Action("OnCustomerIncreaseIncome", &UpgradeHandle::OnCustomerIncreaseIncome)
      .Action("onExit", &UpgradeHandle::onExit);
}

void UpgradeHandle::KeepLevelsInPriceLists() {
  using Kovenza::Engine::Data::Configuration::CustomAsset::KovCustomAssetConfigLoadService;
  const auto settings = KovCustomAssetConfigLoadService::GetInstance()->GetConfig();
  const auto keep = [&](UpgradeBaseConfig& config, Runtime::Reactive<int>& level,
                        std::string_view name, const CostConfig::Prices& prices) {
    // The upper bound is the size of the list, not its last index. With three prices, level 3 has
    // to stay allowed, because it is the level at which everything has been bought.
    const int end = static_cast<int>(std::ssize(prices));
    UpgradeBaseConfig::KeepInRange(level, {.min = 0, .max = end}, name,
                                   settings->GetFilePath(config));
  };
  CharacterConfig& player = GetCharacterConfig();
  keep(player, player.EntityStackCapacityIndex, "EntityStackCapacityIndex",
       CharacterCost->Capacity);
  keep(player, player.SpeedIndex, "SpeedIndex", CharacterCost->Speed);
  keep(player, player.SpawnCapacityIndex, "SpawnCapacityIndex", CharacterCost->Spawner);
  SpawnerConfig& stations = GetSpawnerConfig();
  // Two configurations carry a level for the spawners, and both are held to the same price list.
  keep(stations, stations.SpawnCapacityIndex, "SpawnCapacityIndex", CharacterCost->Spawner);
  WorkerConfig& workers = GetWorkerConfig();
  keep(workers, workers.EntityStackCapacityIndex, "EntityStackCapacityIndex", WorkerCost->Capacity);
  keep(workers, workers.SpeedIndex, "SpeedIndex", WorkerCost->Speed);
  CustomerConfig& customers = GetCustomerConfig();
  keep(customers, customers.EntityStackCapacityIndex, "EntityStackCapacityIndex",
       CustomerCost->Capacity);
  keep(customers, customers.SpeedIndex, "SpeedIndex", CustomerCost->Speed);
  keep(customers, customers.IncreaseIncomeIndex, "IncreaseIncomeIndex",
       CustomerCost->IncreaseIncome);
}

void UpgradeHandle::RegisterEventHandlers() {
  // Comes first, so that the levels are in range before any label asks for a price.
  KeepLevelsInPriceLists();
  if (GetCashierConfig().OnCashier.Get()) Instantiate(Cashier);
  // One event goes out for each worker already hired, so a saved `WorkerIndex` of 2 asks for two
  // workers. The count itself is not raised here; that belongs to `OnWorkerSpawn`.
  for (int hired = 0; hired < GetWorkerConfig().WorkerIndex.Get(); ++hired) {
    KovMessageBus::Publish(WorkerEvent::SpawnWorker());
  }
  // From here on a change of the money alone brings the labels and the affordable look of the
  // cards up to date.
  GetPresentationConfig().TotalMoney.Subscribe<&UpgradeHandle::HandleChangedValues>(this);
}

void UpgradeHandle::HandleChangedValues() {
  const CharacterConfig& player = GetCharacterConfig();
  Show(CharacterCapacityText, PriceAt(CharacterCost->Capacity, player.EntityStackCapacityIndex),
       "$");
  Show(CharacterSpeedText, PriceAt(CharacterCost->Speed, player.SpeedIndex), "$");
  Show(CharacterPickSpeedText, PriceAt(CharacterCost->PickSpeed, player.PickSpeedIndex));
  Show(BoxSpawnerSpeedText, PriceAt(CharacterCost->Spawner, player.SpawnCapacityIndex));

  const WorkerConfig& workers = GetWorkerConfig();
  Show(WorkerCapacityText, PriceAt(WorkerCost->Capacity, workers.EntityStackCapacityIndex));
  Show(CashierTxt, GetCashierPrice());
  Show(WorkerSpeedText, PriceAt(WorkerCost->Speed, workers.SpeedIndex));
  Show(GetWorkerTxt, GetWorkerPrice());

  const CustomerConfig& customers = GetCustomerConfig();
  Show(CustomerCapacityText, PriceAt(CustomerCost->Capacity, customers.EntityStackCapacityIndex));
  Show(CustomerSpeedText, PriceAt(CustomerCost->Speed, customers.SpeedIndex));
  Show(CustomerIncomeText, PriceAt(CustomerCost->IncreaseIncome, customers.IncreaseIncomeIndex));
}

void UpgradeHandle::Show(const Label& label, Price price, std::string_view suffix) {
  // The suffix follows the number, so 12.5 with "$" reads "12.5$". "MAX" never takes a suffix.
  label->text = price ? fmt::format("{}{}", *price, suffix) : "MAX";
  // The card is looked for upward from the label, inactive objects included. A label without a
  // card gets its text and nothing more.
  if (const Ref<UpgradeCard> card = label->GetComponentInParents<UpgradeCard>(Inactive::Include)) {
    card->SetSoldOut(!price);
    // Without a price `CanAfford` is false, so a sold-out card is told that it is not affordable
    // as well.
    card->SetAffordable(CanAfford(price));
  }
}

bool UpgradeHandle::CanAfford(Price price) {
  // Having exactly the price is enough. An absent price is refused before it is read, which lets
  // callers dereference the price after a yes.
  return price && static_cast<double>(*price) <= GetPresentationConfig().TotalMoney.Get();
}

void UpgradeHandle::Charge(float price) {
  // The check compares the full price, but only its whole part is taken: 99.5 is refused at 99,
  // and costs 99 at 100. For prices of zero or more, a purchase that passed the check therefore
  // cannot push the money below zero.
  AddSaturating(GetPresentationConfig().TotalMoney, -std::trunc(price));
}

// Gate and payment in one step for every purchase but `OnCustomerStackCapacity`, which needs its
// effect to come between the two.
bool UpgradeHandle::TryCharge(Price price) {
  if (!CanAfford(price)) return false;
  Charge(*price);
  return true;
}

UpgradeHandle::Price UpgradeHandle::GetWorkerPrice() {
  // Two are all there are, whatever the price list holds after them.
  const WorkerConfig& workers = GetWorkerConfig();
  if (workers.WorkerIndex.Get() >= MaxWorkers) return std::nullopt;
  // The number of workers hired doubles as the index into the list: with one hired, the entry at
  // index 1 is the price of the second.
  return PriceAt(WorkerCost->GenerateCharacterWorker, workers.WorkerIndex);
}

UpgradeHandle::Price UpgradeHandle::GetCashierPrice() {
  // The cashier is bought once. The flag is the whole record of that, and it makes a second press
  // find no price and charge nothing.
  if (GetCashierConfig().OnCashier.Get()) return std::nullopt;
  return PriceAt(WorkerCost->GenerateCharacterCashier, 0);
}

void UpgradeHandle::OnPlayerStackCapacity() {
  CharacterConfig& player = GetCharacterConfig();
  if (!TryCharge(PriceAt(CharacterCost->Capacity, player.EntityStackCapacityIndex))) return;
  // The level stays where it is, so no label needs a new price and the refresh that follows the
  // money is enough.
  Increment(player.EntityStackCapacity);
}

void UpgradeHandle::OnPlayerSpeed() {
  CharacterConfig& player = GetCharacterConfig();
  if (!TryCharge(PriceAt(CharacterCost->Speed, player.SpeedIndex))) return;
  Grow(player.Speed);
}

void UpgradeHandle::onSpawnerCapacity() {
  SpawnerConfig& stations = GetSpawnerConfig();
  if (!TryCharge(PriceAt(CharacterCost->Spawner, stations.SpawnCapacityIndex))) return;
  Increment(stations.SpawnCapacity);
  // The box spawners follow the player's configuration.
  Increment(GetCharacterConfig().SpawnCapacity);
}

void UpgradeHandle::OnWorkerStackCapacity() {
  WorkerConfig& workers = GetWorkerConfig();
  // The price is found before the level moves, so the player pays the amount that was on the
  // label.
  if (!TryCharge(PriceAt(WorkerCost->Capacity, workers.EntityStackCapacityIndex))) return;
  Increment(workers.EntityStackCapacityIndex);
  Increment(workers.EntityStackCapacity);
  // The level moved after the money did, so a refresh set off by the charge would still have read
  // the old price.
  HandleChangedValues();
}

void UpgradeHandle::OnWorkerSpeed() {
  WorkerConfig& workers = GetWorkerConfig();
  if (!TryCharge(PriceAt(WorkerCost->Speed, workers.SpeedIndex))) return;
  Grow(workers.Speed);
}

void UpgradeHandle::OnCashierSpawn() {
  if (!TryCharge(GetCashierPrice())) return;
  // Set before the refresh below, which reads it to show "MAX". `RegisterEventHandlers` reads the
  // same flag to bring the cashier back.
  GetCashierConfig().OnCashier.Set(true);
  Instantiate(Cashier);
  HandleChangedValues();
}

void UpgradeHandle::OnWorkerSpawn() {
  if (!TryCharge(GetWorkerPrice())) return;
  // Raised before the event goes out, so whoever handles it finds the new worker already counted.
  Increment(GetWorkerConfig().WorkerIndex);
  KovMessageBus::Publish(WorkerEvent::SpawnWorker());
  HandleChangedValues();
}

void UpgradeHandle::OnCustomerStackCapacity() {
  CustomerConfig& customers = GetCustomerConfig();
  // Kept in a local because it is used twice, for the check and for the charge after the capacity
  // has grown.
  const Price price = PriceAt(CustomerCost->Capacity, customers.EntityStackCapacityIndex);
  if (!CanAfford(price)) return;
  // The customers hear of their larger baskets before the money changes.
  Increment(customers.EntityStackCapacity);
  Charge(*price);
}

void UpgradeHandle::OnCustomerSpeed() {
  CustomerConfig& customers = GetCustomerConfig();
  if (!TryCharge(PriceAt(CustomerCost->Speed, customers.SpeedIndex))) return;
  AddSaturating(customers.Speed, CustomerSpeedStep);
}

void UpgradeHandle::OnCustomerIncreaseIncome() {
  CustomerConfig& customers = GetCustomerConfig();
  if (!TryCharge(PriceAt(CustomerCost->IncreaseIncome, customers.IncreaseIncomeIndex))) return;
  // What grows is the income rate in the presentation configuration; the customers' configuration
  // only supplies the level for the price.
  Grow(GetPresentationConfig().IncomeRate);
}

// Shrinks the panel without deactivating or destroying it, so scaling it up again is enough to
// reopen it.
void UpgradeHandle::onExit() { Tweens::Scale(GetTransform(), Vec3(), CloseSeconds); }

CharacterConfig& UpgradeHandle::GetCharacterConfig() {
  // The result is dereferenced at once, so the configuration has to be there whenever a method
  // asks for it. The other getters below work the same way.
  return *Runtime::FindOnce(_characterConfig,
                            [] { return LoadConfig<CharacterConfig>(ConfigPaths::Character); });
}

WorkerConfig& UpgradeHandle::GetWorkerConfig() {
  return *Runtime::FindOnce(_workerConfig,
                            [] { return LoadConfig<WorkerConfig>(ConfigPaths::Worker); });
}

CustomerConfig& UpgradeHandle::GetCustomerConfig() {
  return *Runtime::FindOnce(_customerConfig,
                            [] { return LoadConfig<CustomerConfig>(ConfigPaths::Customer); });
}

SpawnerConfig& UpgradeHandle::GetSpawnerConfig() {
  return *Runtime::FindOnce(_spawnerConfig,
                            [] { return LoadConfig<SpawnerConfig>(ConfigPaths::Spawner); });
}

SpawnerConfig& UpgradeHandle::GetCashierConfig() {
  // The same type as the stations' configuration, but with its own path and field, so the
  // cashier's flag is kept apart from the stations' capacity.
  return *Runtime::FindOnce(_cashierConfig,
                            [] { return LoadConfig<SpawnerConfig>(ConfigPaths::Cashier); });
}

PresentationConfig& UpgradeHandle::GetPresentationConfig() {
  return *Runtime::FindOnce(_presentationConfig, [] {
    return LoadConfig<PresentationConfig>(ConfigPaths::Presentation);
  });
}

}  // namespace Kovenza::Casaloft::Engine
