#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kovenza {

/// Registers the types of the store, ads and online services, and of the layers below.
void RegisterServices(Runtime::TypeRegistry& registry);

}  // namespace Kovenza
