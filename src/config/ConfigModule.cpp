#include "config/ConfigModule.h"

#include "foundation/FoundationModule.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterConfig(Runtime::TypeRegistry& registry) {
  RegisterFoundation(registry);
  Runtime::Module* module = registry.AddModule("Config");
  if (!module) return;
}

}  // namespace Kovenza
