/*
 * Enters the foundation's interfaces, components and settings in the type registry as one module
 * named "Foundation", and gives that module its start-up function.
 */
#include "foundation/FoundationModule.h"

#include "foundation/KovInterfaces.h"
#include "foundation/effects/KovEffects.h"
#include "foundation/events/ObservableDisableTrigger.h"
#include "foundation/gizmos/KovGizmosDrawers.h"
#include "foundation/json/KovJson.h"
#include "foundation/patterns/KovStateMachine.h"
#include "foundation/singletons/KovSingletonBase.h"
#include "foundation/text/KovEncryptUtil.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterFoundation(Runtime::TypeRegistry& registry) {
  Runtime::Module* module = registry.AddModule("Foundation");
  // Without a module there is nothing to add to, so no type is registered and no start-up function
  // is set.
  if (!module) return;
  // Init is only stored here, not called.
  module->startUp = Json::Engine::Converter::KovEngineConverterInitializer::Init;

  // Plain interfaces. The templates IKovInitializableWith and IKovIdentifiable are not among them.
  module->Add<IKovInitializable, IKovConstructible, IKovNamable, IKovVisible, IKovVisibility,
              IKovDestroyable, IKovPurchasable, IKovUnlockable, Engine::LifeCycle::IKovResettable,
              IO::IKovRootPath>();
  module->Add<Engine::DesignPatterns::Singleton::KovSingletonComponent,
              Reactive::Engine::Triggers::ObservableDisableTrigger>();

  using namespace Engine::Effects;
  module->Add<KovEffectsPlayer, KovBounceEffect, KovContinuousCanvasGroupFadeInOutEffect>();

  using namespace Engine::Gizmos;
  // KovGizmosDrawerBase is also the base of drawers outside the foundation, such as the one for
  // the fire grid.
  module
      ->Add<KovGizmosDrawerBase, KovBoxColliderBoundsCenterGizmos, KovLastPositionsLineGizmosDrawer,
            KovLineDrawerOnPositionsGizmos, KovSphereGizmosDrawer>();

  namespace FSM = Engine::DesignPatterns::StateMachine::FSM;
  module->Add<FSM::IKovStateMachine, FSM::Model::IKovState, FSM::Model::KovCustomAssetState>();
  module->Add<Security::Cryptography::Utils::KovEncryptSettings>();
}

}  // namespace Kovenza
