#include "hypercasual/HyperCasualModule.h"

#include "config/ConfigModule.h"
#include "hypercasual/levels/KhcBootSceneLoader.h"
#include "hypercasual/levels/KhcLevelEndEventsListener.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterHyperCasual(Runtime::TypeRegistry& registry) {
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("HyperCasual");
  if (!module) return;

  using namespace HyperCasual::Engine;
  using namespace HyperCasual::Engine::Level;
  module->Add<KhcLevelInfoEntity, KhcUserInfoEntity, IKhcService, IKhcLevelInfoService,
              IKhcUserInfoService, IKhcAutoSaveService, KhcLevelInfoService, KhcUserInfoService,
              KhcAutoSaveService>();
  module->Add<IKhcLevelLoadService, IKhcLevelAnalyticsService, KhcLevelLoadService,
              KhcLevelEndEventsListener, KhcBootSceneLoader>();
}

}  // namespace Kovenza
