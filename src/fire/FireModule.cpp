#include "fire/FireModule.h"

#include "config/ConfigModule.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterFire(Runtime::TypeRegistry& registry) {
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("Fire");
  if (!module) return;
}

}  // namespace Kovenza
