#include "hypercasual/HyperCasualModule.h"

#include "config/ConfigModule.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterHyperCasual(Runtime::TypeRegistry& registry) {
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("HyperCasual");
  if (!module) return;
}

}  // namespace Kovenza
