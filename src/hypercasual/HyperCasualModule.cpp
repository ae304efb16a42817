/*
 * Adds the level kit's entities, services, views, character parts and helpers to the type
 * registry, under one module named HyperCasual. The configuration layer is registered first; then
 * the module is created and filled in groups.
 */
#include "hypercasual/HyperCasualModule.h"

#include "config/ConfigModule.h"
#include "hypercasual/character/KhcCharacterAnimationController.h"
#include "hypercasual/character/KhcCharacterInputController.h"
#include "hypercasual/character/KhcCharacterMovementController.h"
#include "hypercasual/helpers/KhcClampedObjectRotationWithTouchAndMouse.h"
#include "hypercasual/helpers/KhcFollowers.h"
#include "hypercasual/helpers/KhcSteerController.h"
#include "hypercasual/levels/KhcBootSceneLoader.h"
#include "hypercasual/levels/KhcLevelEndEventsListener.h"
#include "hypercasual/sensors/WedgeSensor.h"
#include "hypercasual/views/KhcEndLevelViews.h"
#include "hypercasual/views/KhcFadeOnLevelEvents.h"
#include "hypercasual/views/KhcFakeLevelIndexTextView.h"
#include "hypercasual/views/KhcLevelsView.h"
#include "hypercasual/views/KhcStartLevelViews.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterHyperCasual(Runtime::TypeRegistry& registry) {
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("HyperCasual");
  // When AddModule gives nothing back, the function ends with RegisterConfig done and no type of
  // this module added.
  if (!module) return;

  using namespace HyperCasual::Engine;
  using namespace HyperCasual::Engine::Level;
  // The using directives stay in force to the end of the function, so later lists can also use the
  // names opened earlier. Two opened namespaces that share a type name would make that name
  // ambiguous here.
  module->Add<KhcLevelInfoEntity, KhcUserInfoEntity, IKhcService, IKhcLevelInfoService,
              IKhcUserInfoService, IKhcAutoSaveService, KhcLevelInfoService, KhcUserInfoService,
              KhcAutoSaveService>();
  module->Add<IKhcLevelLoadService, IKhcLevelAnalyticsService, KhcLevelLoadService,
              KhcLevelEndEventsListener, KhcBootSceneLoader>();

  using namespace HyperCasual::Engine::Views;
  module->Add<KhcBaseView, KhcGameView, KhcInGameView, KhcMainMenuView, KhcStartLevelViewBase,
              KhcStartLevelView, KhcStartLevelButtonView, KhcEndLevelViewBase, KhcSuccessLevelView,
              KhcFailLevelView, KhcFakeLevelIndexTextView, KhcFadeOnLevelEvents, KhcLevelView,
              KhcLevelsView>();

  using namespace HyperCasual::Engine::Character;
  // Settings and interfaces come first, and the classes follow their bases: KhcCharacterPartsUser,
  // then KhcCharacterMovementController, then KhcContinuousCharacterMovementController.
  module->Add<KhcCharacterMovementSettings, KhcCharacterAnimationParameterSettings,
              IKhcCharacterAnimationController, IKhcCharacterInputController,
              IKhcCharacterPartsUser, IKhcCharacterMovementController, IKhcCharacterController,
              KhcCharacterAnimationController, KhcCharacterInputController, KhcCharacterPartsUser,
              KhcCharacterMovementController, KhcContinuousCharacterMovementController,
              KhcCharacterController>();

  using namespace HyperCasual::Engine::Helpers;
  // WedgeSensor is written with its namespace because that one is spelled Hypercasual, with a
  // small c, and no directive above opens it.
  module->Add<KhcSteerController, KhcJoystickSteerController, KhcSmoothCameraFollow,
              KhcTargetFollower, KhcLineRendererSetter, KhcClampedObjectRotationWithTouchAndMouse,
              Hypercasual::Engine::Sensors::WedgeSensor>();
}

}  // namespace Kovenza
