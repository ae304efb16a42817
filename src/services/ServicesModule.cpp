#include "services/ServicesModule.h"

#include "runtime/reflection/TypeRegistry.h"
#include "ui/UIModule.h"

namespace Kovenza {

void RegisterServices(Runtime::TypeRegistry& registry) {
  RegisterUI(registry);
  Runtime::Module* module = registry.AddModule("Services");
  if (!module) return;
}

}  // namespace Kovenza
