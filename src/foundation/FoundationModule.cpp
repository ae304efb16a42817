#include "foundation/FoundationModule.h"

#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterFoundation(Runtime::TypeRegistry& registry) {
  Runtime::Module* module = registry.AddModule("Foundation");
  if (!module) return;
}

}  // namespace Kovenza
