/*
 * Registers the game's types by adding them to one module named "Game". RegisterGame first has the
 * configuration layer register itself, then creates the module and passes it to AddKit and
 * AddStore, which fill it through chained Add calls. Queries that walk the registry, such as those
 * in KovTypeUtil.cpp, find only types that some module lists, so a new type needs an entry in one
 * of these lists as well as its include.
 */
#include "game/GameModule.h"

#include "config/ConfigModule.h"
#include "game/kit/animation/SimpleAnimPlayer.h"
#include "game/kit/inventory/InventoryManager.h"
#include "game/kit/items/Pickable.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "game/kit/levels/LevelGenerationTrigger.h"
#include "game/kit/levels/LevelGenerator.h"
#include "game/kit/levels/LevelGeneratorData.h"
#include "game/kit/levels/Portal.h"
#include "game/kit/levels/Tile.h"
#include "game/kit/player/ArcadeIdleMover.h"
#include "game/kit/player/InputChannelSO.h"
#include "game/kit/player/MovementDataSO.h"
#include "game/kit/player/PlayerAnimationManager.h"
#include "game/kit/player/UIJoystick.h"
#include "game/kit/resources/MovableResource.h"
#include "game/kit/resources/ResourceController.h"
#include "game/kit/resources/ResourceData.h"
#include "game/kit/resources/ResourceMonitorVisualizer.h"
#include "game/kit/resources/ResourceSpender.h"
#include "game/kit/resources/ResourceUI.h"
#include "game/kit/saving/SaveManager.h"
#include "game/kit/saving/SaveableIntVariableMonitor.h"
#include "game/kit/saving/Saveables.h"
#include "game/kit/selling/PickableSellerBase.h"
#include "game/kit/selling/PickableSellerFloatingImage.h"
#include "game/kit/selling/PickableSellerFloatingText.h"
#include "game/kit/stations/MultipleConditionMonitor.h"
#include "game/kit/stations/PickableCollectorBase.h"
#include "game/kit/stations/PickableCollectorMultipleCondition.h"
#include "game/kit/stations/PickableCollectorStockpiler.h"
#include "game/kit/stations/PickableSourceCollector.h"
#include "game/kit/stations/PickableSourceSpawner.h"
#include "game/kit/stations/Unlocker.h"
#include "game/kit/utils/EnemyAI.h"
#include "game/kit/utils/FrameRateUnlocker.h"
#include "game/kit/utils/InteractableTweener.h"
#include "game/kit/workers/EmployeeAssigner.h"
#include "game/kit/workers/EmployeeManager.h"
#include "game/kit/workers/EmployeeMover.h"
#include "game/store/customers/AITest.h"
#include "game/store/customers/AnimPlayerExample.h"
#include "game/store/customers/CustomerAssigner.h"
#include "game/store/customers/CustomerManager.h"
#include "game/store/customers/CustomerMover.h"
#include "game/store/customers/Formations.h"
#include "game/store/floor/Door.h"
#include "game/store/floor/TutorialHandler.h"
#include "game/store/money/CollectableMoney.h"
#include "game/store/money/UIManager.h"
#include "game/store/progress/ProgressConfigs.h"
#include "game/store/progress/UpgradeConfigs.h"
#include "game/store/upgrades/CashierHandler.h"
#include "game/store/upgrades/UpgradeCard.h"
#include "game/store/upgrades/UpgradeHandle.h"
#include "game/store/upgrades/UpgradeInteraction.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza::Casaloft {

namespace {

// The using directives stay inside the function, so the kit's short names are not opened up for
// AddStore. If two of these Stackyard namespaces declared the same name, using it unqualified here
// would be ambiguous and fail to compile. The alias covers a separate namespace that also has
// Stackyard in its path; its types are written with the Scripts prefix.
void AddKit(Runtime::Module& module) {
  using namespace Stackyard;
  using namespace Stackyard::DataAssets;
  using namespace Stackyard::DataAssets::Pools;
  using namespace Stackyard::Employees;
  using namespace Stackyard::LevelGeneration;
  using namespace Stackyard::Pickables;
  namespace Scripts = Assets::Stackyard::Scripts;

  // The types are template arguments, so a misspelt or undeclared one stops the build instead of
  // failing at run time. Some entries, RowColumnHeight and TypeCountPair among them, have no
  // include of their own name and arrive through another header, so dropping an include that looks
  // unused can break an entry with a different name.
  module.Add<Pickable, PickableData, PickablePoolerSO, RowColumnHeight>()
      .Add<IInteractor, InventoryManager, InventoryBase, InventoryVisible, InventoryInvisible>()
      .Add<Channels::InputChannelSO, UIJoystick, ArcadeIdleMover, MovementDataSO,
           Scripts::PlayerAnimationManager, SimpleAnimPlayer>()
      .Add<IUpgradable, PickableCollectorBase, PickableSourceSpawner, PickableSourceCollector,
           PickableCollectorStockpiler, PickableCollectorStockpilerRuleset, Unlocker>()
      .Add<PickableCollectorMultipleCondition, PickableCollectorMultipleConditionRuleset,
           TypeCountPair, MultipleConditionMonitor>()
      .Add<EmployeeAssigner, EmployeeManager, EmployeeMover, EmployeeAnimationManager>()
      .Add<SaveableSO, SaveableRuntimeIntVariable, SaveablesList, SaveData, SaveManager,
           SaveableIntVariableMonitor>()
      .Add<PickableSellerBase, PickableSellerFloatingText, PickableSellerFloatingImage,
           TextPoolerSO>()
      .Add<ResourceData, ResourceUI, RuntimeResourceUIVariable, MonitorCanvas, MovableResource,
           MovableResourcePoolerSO, ResourceMonitorVisualizer>()
      .Add<ResourceSpender, PickableResource, PickableResourcePoolerSO, ResourceController,
           PickableResourceManager>()
      .Add<LevelGenerationTrigger, LevelGenerator, LevelGeneratorData, SpawnableGroups, Tile, Group,
           Portal>()
      .Add<FrameRateUnlocker, InteractableTweener, Scripts::EnemyAI>();
}

// Works like AddKit on the same module but opens only the Engine namespace. Names that lie
// directly in Kovenza::Casaloft need no directive, because this function is itself inside it.
void AddStore(Runtime::Module& module) {
  using namespace Kovenza::Casaloft::Engine;

  // One expression runs to the final semicolon, each Add being called on the result of the one
  // before. A new group goes before that semicolon.
  module
      .Add<PresentationConfig, TutorialConfig, UnlockConfig, UpgradeBaseConfig, CharacterConfig,
           WorkerConfig, CustomerConfig, SpawnerConfig, CostConfig>()
      .Add<CustomerAssigner, CustomerManager, CustomerMover, CustomerAnimationManager,
           FormationBase, BoxFormation, RadialFormation, AITest, Domain::AnimPlayerExample>()
      .Add<CollectableMoney, HandlePickable, UIManager, PresentationEvent>()
      .Add<UpgradeHandle, UpgradeCard, UpgradeInteraction, CashierHandler>()
      .Add<Door, TutorialHandler>();
}

}  // namespace

// Kit and store types end up in a single module. GetConcreteTypes works by module, so asking it
// about a type from either list yields the concrete types of both.
void RegisterGame(Runtime::TypeRegistry& registry) {
  // This runs before the module is requested, so the configuration layer is registered even when
  // the function returns early below.
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("Game");
  // AddModule can return null. The helpers take a reference, so the pointer has to be checked
  // before it is dereferenced; on null no kit or store type is added and the caller is not told.
  if (!module) return;
  AddKit(*module);
  AddStore(*module);
}

}  // namespace Kovenza::Casaloft
