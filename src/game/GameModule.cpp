#include "game/GameModule.h"

#include "config/ConfigModule.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza::Casaloft {

void RegisterGame(Runtime::TypeRegistry& registry) {
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("Game");
  if (!module) return;
}

}  // namespace Kovenza::Casaloft
