/*
 * Registers the fire simulation's types as one module, after the configuration types they build
 * on.
 */
#include "fire/FireModule.h"

#include "config/ConfigModule.h"
#include "fire/creator/KovFireCreator.h"
#include "fire/tools/KovFireExtinguish.h"
#include "fire/tools/KovFireStartPositionSetter.h"
#include "fire/tools/KovFireTesters.h"
#include "fire/tools/KovGridInfoGizmosDrawer.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterFire(Runtime::TypeRegistry& registry) {
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("Fire");
  // Without a module there is nothing to add to; the configuration layer has had its turn by then.
  if (!module) return;

  using namespace Engine::Systems::FireSystem;
  // The start position interface is registered beside its implementations, as KovFireCreator looks
  // its setters up by that interface.
  module->Add<Model::KovGridInfo, KovFireCreator>()
      .Add<Initialization::IKovFireStartPositionSetter, Initialization::KovFireStartPositionSetter,
           Initialization::KovNearestColliderFireStartPositionSetter,
           Initialization::KovRandomMeshFilterFireStartPositionSetter>()
      .Add<Extinguish::KovRaycastFireExtinguish, Gizmos::KovGridInfoGizmosDrawer>()
      .Add<Test::KovFireCreatorTester, Test::KovFireDamageTester>();
}

}  // namespace Kovenza
