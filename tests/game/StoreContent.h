/*
 * Builds the game content that the store tests share, as JSON text held in memory. StoreContent
 * lists the configurations, prices, pools and templates of a shop and adds the scene and assets of
 * the calling test; StoreSetup joins them with the game's type registration into what TestApp
 * starts from. Once the app is running, Configuration and Purse give the tests the loaded assets,
 * which they change to set up a case and read to check it. Paths in the JSON that start with @
 * refer to other assets by their path without the extension.
 */
#pragma once

#include <string>

#include "game/GameModule.h"
#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/ProgressConfigs.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "runtime/content/Resources.h"
#include "support/TestApp.h"

namespace Testing {

/// A worker or a customer: its mover, an inventory with a stack one item wide, and legs.
inline std::string Carrier(std::string_view name, std::string_view mover, std::string_view tag) {
  // Doubled braces are fmt's escape for one literal brace. The single pairs take the name, the tag
  // and the mover in that order, which is not the order of the parameters; all three are string
  // views, so a mix-up would compile and put the mover's name in the tag. The mover ends up as a
  // component key and has to be the name of a component type. The stack's grid of 1 x 1 x 1 does
  // not limit the load: one test raises the capacity to 4 and stacks four boxes.
  return fmt::format(R"({{"name": "{}", "tag": "{}", "components": {{
      "BoxCollider": {{"center": [0, 1, 0], "size": [0.6, 2, 0.6]}},
      "ClipPlayer": {{}}, "SimpleAnimPlayer": {{"_clipPlayer": "."}},
      "NavMeshAgent": {{"stoppingDistance": 0.2}},
      "InventoryManager": {{
        "_inventoryVisible": {{"stackingPoint": "Stack",
          "_rowColumnHeight": {{"RowCount": 1, "ColumnCount": 1, "HeightCount": 1}},
          "CharacterUpgradeConfig": "@Data/Configuration/Upgrade/CharacterConfig",
          "WorkerUpgradeConfig": "@Data/Configuration/Upgrade/WorkerConfig",
          "CustomerUpgradeConfig": "@Data/Configuration/Upgrade/CustomerConfig"}},
        "_inventoryInvisible": {{"stackingPoint": ".", "_capacity": 3}}}},
      "{}": {{"_navMeshAgent": "."}}}},
    "children": [{{"name": "Stack"}}]}})",
                     name, tag, mover);
}

/// The configurations, price lists and item kinds of a small shop, and one scene.
inline ContentFiles StoreContent(std::string scene, ContentFiles more = {}) {
  // Tests rely on these numbers, so a change here shifts their results. Goods sell for 2, which
  // sets the steps of the income. A price list holds the price of each further purchase in turn:
  // the worker's Capacity list [20] sells once and is then at its end, while the third hiring
  // price, 60, is not reached because hiring stops at two. Spawner's 12.9 is the one price with a
  // fraction, of which 12 is charged. The scene is stored under the name Shop, by which a test can
  // load it again.
  ContentFiles files{
      {"Data/Configuration/Presentation/PresentationConfig.asset.json",
       R"({"type": "PresentationConfig", "id": 1, "TotalMoney": 0, "IncomeRate": 1})"},
      {"Data/Configuration/Upgrade/CharacterConfig.asset.json",
       R"({"type": "CharacterConfig", "id": 2, "Speed": 4, "EntityStackCapacity": 2,
           "SpawnCapacity": 2, "PickSpeedIndex": 1})"},
      {"Data/Configuration/Upgrade/WorkerConfig.asset.json",
       R"({"type": "WorkerConfig", "id": 3, "Speed": 4, "EntityStackCapacity": 2})"},
      {"Data/Configuration/Upgrade/CustomerConfig.asset.json",
       R"({"type": "CustomerConfig", "id": 4, "Speed": 4, "EntityStackCapacity": 1})"},
      {"Data/Configuration/Upgrade/SpawnerConfig.asset.json",
       R"({"type": "SpawnerConfig", "id": 5, "SpawnCapacity": 2})"},
      {"Data/Configuration/Upgrade/CashierSpawnerConfig.asset.json",
       R"({"type": "SpawnerConfig", "id": 6, "SpawnCapacity": 1})"},
      {"Data/Configuration/Unlock/Zone.asset.json",
       R"({"type": "UnlockConfig", "id": 7, "RequiredResource": 3})"},
      {"Data/Costs/Character.asset.json",
       R"({"type": "CostConfig", "Capacity": [10], "Speed": [10], "Spawner": [12.9],
           "PickSpeed": [5]})"},
      {"Data/Costs/Worker.asset.json",
       R"({"type": "CostConfig", "Capacity": [20], "Speed": [20],
           "GenerateCharacterCashier": [30], "GenerateCharacterWorker": [40, 50, 60]})"},
      {"Data/Costs/Customer.asset.json",
       R"({"type": "CostConfig", "Capacity": [5], "Speed": [5], "IncreaseIncome": [5]})"},
      {"Data/Items/Goods.asset.json",
       R"({"type": "PickableData", "IsVisible": true, "SellValue": 2})"},
      {"Data/Items/Money.asset.json",
       R"({"type": "PickableData", "IsVisible": true, "SellValue": 5})"},
      {"Data/Items/Secret.asset.json", R"({"type": "PickableData", "IsVisible": false})"},
      {"Templates/Box.template.json",
       R"({"name": "Box", "components": {"Pickable": {"_pickableData": "@Data/Items/Goods"},
                                         "HandlePickable": {}}})"},
      {"Templates/Parcel.template.json",
       R"({"name": "Parcel", "components": {"Pickable": {"_pickableData": "@Data/Items/Goods"}}})"},
      {"Templates/Secret.template.json",
       R"({"name": "Secret", "components": {"Pickable": {"_pickableData": "@Data/Items/Secret"},
                                            "HandlePickable": {}}})"},
      {"Templates/Money.template.json",
       R"({"name": "Money", "tag": "Money", "components": {
           "Pickable": {"_pickableData": "@Data/Items/Money"},
           "CollectableMoney": {"PickableData": "@Data/Items/Money"},
           "BoxCollider": {"size": 1, "isTrigger": true}}})"},
      {"Data/Items/BoxPool.asset.json",
       R"({"type": "PickablePoolerSO", "_behaviour": "@Templates/Box", "_maxSize": 10})"},
      {"Data/Items/ParcelPool.asset.json",
       R"({"type": "PickablePoolerSO", "_behaviour": "@Templates/Parcel", "_maxSize": 10})"},
      {"Data/Items/SecretPool.asset.json",
       R"({"type": "PickablePoolerSO", "_behaviour": "@Templates/Secret", "_maxSize": 10})"},
      {"Data/Items/MoneyPool.asset.json",
       R"({"type": "PickablePoolerSO", "_behaviour": "@Templates/Money", "_maxSize": 10})"},
      {"Data/InputChannel.asset.json", R"({"type": "InputChannelSO"})"},
      // A player who walks and carries.
      {"Templates/Player.template.json",
       R"({"name": "MainCharacter", "tag": "Player", "components": {
           "Rigidbody": {"useGravity": false, "frozenPosition": "Y", "frozenRotation": "All"},
           "BoxCollider": {"size": 1}, "ClipPlayer": {}, "SimpleAnimPlayer": {"_clipPlayer": "."},
           "ArcadeIdleMover": {"_rbd": ".", "_inputChannelSo": "@Data/InputChannel"},
           "InventoryManager": {
             "_inventoryVisible": {"stackingPoint": "Stack",
               "CharacterUpgradeConfig": "@Data/Configuration/Upgrade/CharacterConfig"},
             "_inventoryInvisible": {"stackingPoint": "."}}},
          "children": [{"name": "Stack"}]})"},
      // A till with room for two bills, and the second trigger that keeps it open for a cashier.
      {"Templates/Till.template.json",
       R"({"name": "Cashier", "tag": "Cashier", "components": {
           "BoxCollider": {"size": [3, 2, 3], "isTrigger": true},
           "BoxCollider#2": {"size": [3, 2, 3], "isTrigger": true},
           "PickableCollectorStockpiler": {"isRoomItem": true,
             "_ruleset": {"InputPoolerSO": "@Data/Items/ParcelPool",
                          "OutputPoolerSO": "@Data/Items/MoneyPool"},
             "_unmodifiedStockpilePoint": "Sold", "_modifiedStockpilePoint": "Takings",
             "_stockpileEveryXSec": 0.1, "_modifyingTimePerItem": 0.01, "JumpDuration": 0.05,
             "RowColumnHeight": {"RowCount": 1, "ColumnCount": 2, "RowColumnOffset": 0.5},
             "UpgradeConfig": "@Data/Configuration/Upgrade/CashierSpawnerConfig"}},
          "children": [{"name": "Sold", "position": [0, 1, 0]},
                       {"name": "Takings", "position": [0, 0, -6]}]})"},
      {"Templates/Worker.template.json", Carrier("Worker", "EmployeeMover", "Untagged")},
      {"Templates/Customer.template.json", Carrier("Customer", "CustomerMover", "Customer")},
      {"Shop.scene.json", std::move(scene)},
  };
  // The caller's files follow the shop's own, so its scene can refer both to the shared pools and
  // to assets that it brings along.
  files.insert(files.end(), more.begin(), more.end());
  return files;
}

// Makes the setup for a TestApp from one scene text and any further files. RegisterGame goes with
// them because the JSON names the game's component and asset types, which have to be registered
// before they can be created.
inline TestSetup StoreSetup(std::string scene, ContentFiles more = {}) {
  return {.registerTypes = Kovenza::Casaloft::RegisterGame,
          .files = StoreContent(std::move(scene), std::move(more))};
}

// Returns the loaded asset itself, not a copy, so a Set on it reaches the game objects that use
// the same configuration. This counts on Load giving the same object each time for one path. The
// app has to exist first, and the path has to name an asset of type Config, since the result is
// dereferenced at once.
template <class Config>
Config& Configuration(std::string_view path) {
  return *Runtime::Resources::Load<Config>(path);
}

// Holds the money and the income rate. TotalMoney starts at 0, so a test sets it before anything
// can be bought.
inline Kovenza::Casaloft::Engine::PresentationConfig& Purse() {
  return Configuration<Kovenza::Casaloft::Engine::PresentationConfig>(
      Kovenza::Casaloft::Engine::ConfigPaths::Presentation);
}

}  // namespace Testing
