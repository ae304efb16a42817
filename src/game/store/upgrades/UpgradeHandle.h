#pragma once

#include <optional>
#include <string_view>

#include "game/store/StoreComponent.h"
#include "game/store/progress/UpgradeConfigs.h"

namespace Runtime {
class Label;
}
namespace Stackyard::Employees {
class EmployeeMover;
}

namespace Kovenza::Casaloft::Engine {

class CashierHandler;

/// The upgrade panel: its prices and its ten purchases. It also brings back the hired staff when
/// the level starts.
///
/// A purchase does nothing without the money, or past the end of its price list. Only hiring
/// workers and enlarging their stacks move along their lists; the other prices never rise.
class UpgradeHandle : public StoreComponent {
 public:
  static constexpr int MaxWorkers = Kovenza::Casaloft::Engine::MaxWorkers;

  static void Describe(Runtime::TypeBuilder<UpgradeHandle>& type);

  void OnPlayerStackCapacity();
  void OnPlayerSpeed();
  void onSpawnerCapacity();
  void OnWorkerStackCapacity();
  void OnWorkerSpeed();
  void OnCashierSpawn();
  void OnWorkerSpawn();
  void OnCustomerStackCapacity();
  void OnCustomerSpeed();
  void OnCustomerIncreaseIncome();

  /// Closes the panel.
  void onExit();
  /// Brings the price labels up to date.
  void HandleChangedValues();

  CharacterConfig& GetCharacterConfig();
  WorkerConfig& GetWorkerConfig();
  CustomerConfig& GetCustomerConfig();
  SpawnerConfig& GetSpawnerConfig();
  SpawnerConfig& GetCashierConfig();
  PresentationConfig& GetPresentationConfig();

 protected:
  void RegisterEventHandlers() override;

 private:
  /// A saved level past its price list counts as the end of the list.
  void KeepLevelsInPriceLists();

  /// Absent when there is nothing more to buy.
  using Price = std::optional<float>;
  using Label = Runtime::Ref<Runtime::Label>;

  /// A purchase that has nothing more to give reads "MAX", and its card looks it; one that the
  /// money does not cover yet looks that.
  void Show(const Label& label, Price price, std::string_view suffix = "");
  bool CanAfford(Price price);
  /// Takes the whole part of the price.
  void Charge(float price);
  /// False, and no charge, when the player cannot have it.
  bool TryCharge(Price price);
  Price GetWorkerPrice();
  Price GetCashierPrice();

  Runtime::Ref<CashierHandler> Cashier;
  Runtime::Ref<Stackyard::Employees::EmployeeMover> Worker;
  Runtime::Ref<CostConfig> CharacterCost;
  Runtime::Ref<CostConfig> WorkerCost;
  Runtime::Ref<CostConfig> CustomerCost;

  Label CharacterCapacityText;
  Label CharacterSpeedText;
  Label CharacterPickSpeedText;
  Label BoxSpawnerSpeedText;
  Label WorkerCapacityText;
  Label CashierTxt;
  Label WorkerSpeedText;
  Label GetWorkerTxt;
  Label CustomerCapacityText;
  Label CustomerSpeedText;
  Label CustomerIncomeText;

  Runtime::Ref<CharacterConfig> _characterConfig;
  Runtime::Ref<WorkerConfig> _workerConfig;
  Runtime::Ref<CustomerConfig> _customerConfig;
  Runtime::Ref<SpawnerConfig> _spawnerConfig;
  Runtime::Ref<SpawnerConfig> _cashierConfig;
  Runtime::Ref<PresentationConfig> _presentationConfig;
};

}  // namespace Kovenza::Casaloft::Engine
