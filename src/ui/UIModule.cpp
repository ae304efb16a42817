#include "ui/UIModule.h"

#include "config/ConfigModule.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Kovenza {

void RegisterUI(Runtime::TypeRegistry& registry) {
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("UI");
  if (!module) return;
}

}  // namespace Kovenza
