/*
 * Registers the gameplay types with the reflection registry under one module, "Gameplay", after
 * the configuration types they build on. The lists are grouped by area, from quests and cameras to
 * scene loading and small utilities. A new type needs its header included above and a place in one
 * of the lists, or this function does not register it.
 */
#include "gameplay/GameplayModule.h"

#include "config/ConfigModule.h"
#include "gameplay/ai/KovMoveTargetWithoutNoticeAITargetControllerBase.h"
#include "gameplay/ai/KovRandomAITargetController.h"
#include "gameplay/camera/KovCamRigCamera.h"
#include "gameplay/camera/KovCameraManager.h"
#include "gameplay/camera/KovDebugCameraSwitcher.h"
#include "gameplay/guide/KovPointPathDrawer.h"
#include "gameplay/mesh/KovMeshGenerator.h"
#include "gameplay/quest/KovQuestManager.h"
#include "gameplay/scene/KovInvokers.h"
#include "gameplay/scene/KovSceneLoaders.h"
#include "gameplay/tutorial/KovTutorialController.h"
#include "gameplay/utility/KovMaterialRenderQueueSetter.h"
#include "gameplay/utility/KovRotaters.h"
#include "gameplay/utility/KovSetActiveByCanvasGroupAlpha.h"
#include "gameplay/utility/KovTargetPositionFollower.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterGameplay(Runtime::TypeRegistry& registry) {
  // Runs on every call, even when the check below ends the function early.
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("Gameplay");
  // Without a module there is nothing to add the types to.
  if (!module) return;

  using namespace Engine;
  using namespace Engine::AI;
  using namespace Engine::Quest;
  using namespace Engine::Quest::Condition::Model;
  using namespace Engine::Quest::Goal;
  using namespace Engine::Quest::Model;
  using namespace Engine::Rendering;
  using namespace Engine::SceneManagement;
  using namespace Engine::Tutorial;

  // Interfaces and base classes are listed beside the concrete types.
  module->Add<IKovCondition, IKovGoal, IKovQuest, IKovQuestManager, KovCondition, KovGoal, KovQuest,
              KovQuestInfo, KovQuestReward, KovQuestManager>();
  // `CameraMap` is nested in the switcher but is a type of its own, so it has its own entry.
  module->Add<IKovActivate, IKovCamera, IKovShake, KovCameraBase, KovCamRigCamera,
              KovCamRigVibrationCamera, KovCameraManager, KovDebugCameraSwitcher,
              KovDebugCameraSwitcher::CameraMap>();
  module->Add<KovTutorialController, KovTutorialItemDefinition, KovTutorialItem,
              KovTutorialItemIdentifier, KovTutorialItemHandlerBase>();
  module->Add<IKovAITargetController, KovAITargetControllerBase, KovAITargetPoint,
              KovRandomAITargetController, KovSequentialRandomAITargetController,
              KovMoveTargetWithoutNoticeAITargetControllerBase>();
  module->Add<Drawing::KovMeshGenerator, KovPointPathDrawer>();
  // `KovLogViewerInvoker` is written with its namespace, which is not among those opened above.
  module->Add<IKovSceneLoader, IKovSceneLoaderByIndex, IKovSceneLoaderByName, KovSceneLoaderBase,
              KovSceneLoaderByIndex, KovSceneLoaderByName, KovNonObservedAsyncSceneLoaderByIndex,
              KovNonObservedAsyncSceneLoaderByName, KovSceneInvokerAfterSeconds,
              KovDontDestroyOnLoad, LogViewer::Engine::KovLogViewerInvoker>();
  module->Add<KovContinuousRotater, KovContinuousBlobLightProjector, IKovMaterialRenderQueueSetter,
              KovMaterialRenderQueueSetter, KovSetActiveByCanvasGroupAlpha,
              KovTargetPositionFollower>();
}

}  // namespace Kovenza
