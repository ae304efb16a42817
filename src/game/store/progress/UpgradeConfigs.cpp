/*
 * Declares which upgrade values are saved and the range given for each, along with the price lists
 * set in content. Carriers, stations and the cashier share one `Describe`, so a range has to suit
 * every kind of asset, including those that leave the value at 0.
 */
#include "game/store/progress/UpgradeConfigs.h"

namespace Kovenza::Casaloft::Engine {

namespace {

// Stacks grow by purchase without a limit of their own, and levels end at their price lists. Each
// asset leaves the values it does not use at 0.
constexpr UpgradeBaseConfig::SavedRange Height{.min = 0};
constexpr UpgradeBaseConfig::SavedRange Level{.min = 0};
constexpr UpgradeBaseConfig::SavedRange SpawnSeconds{.min = 0, .max = 20};
// With `MaxWorkers` at 2, the count can be 0, 1 or 2.
constexpr UpgradeBaseConfig::SavedRange Workers{.min = 0, .max = MaxWorkers};

}  // namespace

void UpgradeBaseConfig::Describe(Runtime::TypeBuilder<UpgradeBaseConfig>& type) {
  Saved(type, "EntityStackCapacity", &UpgradeBaseConfig::EntityStackCapacity, Height);
  Saved(type, "EntityStackCapacityIndex", &UpgradeBaseConfig::EntityStackCapacityIndex, Level);
  Saved(type, "SpawnCapacity", &UpgradeBaseConfig::SpawnCapacity, Height);
  Saved(type, "SpawnCapacityIndex", &UpgradeBaseConfig::SpawnCapacityIndex, Level);
  Saved(type, "IncreaseIncomeIndex", &UpgradeBaseConfig::IncreaseIncomeIndex, Level);
  Saved(type, "Speed", &UpgradeBaseConfig::Speed);
  Saved(type, "PickSpeed", &UpgradeBaseConfig::PickSpeed);
  // Takes the range in seconds instead of `Level`, because this index doubles as the time a
  // spawner needs for a box.
  Saved(type, "PickSpeedIndex", &UpgradeBaseConfig::PickSpeedIndex, SpawnSeconds);
  Saved(type, "SpeedIndex", &UpgradeBaseConfig::SpeedIndex, Level);
  Saved(type, "WorkerIndex", &UpgradeBaseConfig::WorkerIndex, Workers);
  Saved(type, "OnCashier", &UpgradeBaseConfig::OnCashier);
}

// Uses plain fields instead of `Saved`: the price lists are fixed content, and `CostConfig` isn't
// a `SavedConfig`.
void CostConfig::Describe(Runtime::TypeBuilder<CostConfig>& type) {
  type.Field("Capacity", &CostConfig::Capacity)
      .Field("PickSpeed", &CostConfig::PickSpeed)
      .Field("Speed", &CostConfig::Speed)
      .Field("IncreaseIncome", &CostConfig::IncreaseIncome)
      .Field("Spawner", &CostConfig::Spawner)
      .Field("GenerateCharacterCashier", &CostConfig::GenerateCharacterCashier)
      .Field("GenerateCharacterWorker", &CostConfig::GenerateCharacterWorker);
}

}  // namespace Kovenza::Casaloft::Engine
