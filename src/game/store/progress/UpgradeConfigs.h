#pragma once

#include <vector>

#include "game/store/progress/ProgressConfigs.h"

namespace Kovenza::Casaloft::Engine {

/// How many workers can be hired.
inline constexpr int MaxWorkers = 2;

/// What can be upgraded about one kind of carrier or station. Each asset uses the values that apply
/// to it. An index is a position in the matching list of a `CostConfig`.
class UpgradeBaseConfig : public SavedConfig {
 public:
  static void Describe(Runtime::TypeBuilder<UpgradeBaseConfig>& type);

  Runtime::Reactive<int> EntityStackCapacity;  ///< The height of a carrier's stack.
  Runtime::Reactive<int> EntityStackCapacityIndex;
  Runtime::Reactive<int> SpawnCapacity;  ///< The height of a station's stack.
  Runtime::Reactive<int> SpawnCapacityIndex;
  Runtime::Reactive<int> IncreaseIncomeIndex;
  Runtime::Reactive<float> Speed;  ///< Units per second.
  Runtime::Reactive<float> PickSpeed;
  Runtime::Reactive<int> PickSpeedIndex;  ///< Also the seconds a spawner takes for a box.
  Runtime::Reactive<int> SpeedIndex;
  Runtime::Reactive<int> WorkerIndex;  ///< How many workers are hired.
  Runtime::Reactive<bool> OnCashier;   ///< The cashier is hired.
};

/// The player, and the box spawners.
class CharacterConfig : public UpgradeBaseConfig {};
class WorkerConfig : public UpgradeBaseConfig {};
class CustomerConfig : public UpgradeBaseConfig {};
/// The shelves; a second asset holds the counter and its cashier.
class SpawnerConfig : public UpgradeBaseConfig {};

/// The price lists of the upgrade panel, by level. A price is charged as its integer part.
class CostConfig : public Runtime::Asset {
 public:
  using Prices = std::vector<float>;

  static void Describe(Runtime::TypeBuilder<CostConfig>& type);

  Prices Capacity;
  Prices PickSpeed;
  Prices Speed;
  Prices IncreaseIncome;
  Prices Spawner;
  Prices GenerateCharacterCashier;
  Prices GenerateCharacterWorker;
};

}  // namespace Kovenza::Casaloft::Engine
