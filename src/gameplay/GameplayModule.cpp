#include "gameplay/GameplayModule.h"

#include "config/ConfigModule.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterGameplay(Runtime::TypeRegistry& registry) {
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("Gameplay");
  if (!module) return;
}

}  // namespace Kovenza
