#include "game/store/progress/UpgradeConfigs.h"

namespace Kovenza::Casaloft::Engine {

void UpgradeBaseConfig::Describe(Runtime::TypeBuilder<UpgradeBaseConfig>& type) {
  Saved(type, "EntityStackCapacity", &UpgradeBaseConfig::EntityStackCapacity);
  Saved(type, "EntityStackCapacityIndex", &UpgradeBaseConfig::EntityStackCapacityIndex);
  Saved(type, "SpawnCapacity", &UpgradeBaseConfig::SpawnCapacity);
  Saved(type, "SpawnCapacityIndex", &UpgradeBaseConfig::SpawnCapacityIndex);
  Saved(type, "IncreaseIncomeIndex", &UpgradeBaseConfig::IncreaseIncomeIndex);
  Saved(type, "Speed", &UpgradeBaseConfig::Speed);
  Saved(type, "PickSpeed", &UpgradeBaseConfig::PickSpeed);
  Saved(type, "PickSpeedIndex", &UpgradeBaseConfig::PickSpeedIndex);
  Saved(type, "SpeedIndex", &UpgradeBaseConfig::SpeedIndex);
  Saved(type, "WorkerIndex", &UpgradeBaseConfig::WorkerIndex);
  Saved(type, "OnCashier", &UpgradeBaseConfig::OnCashier);
}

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
