#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kovenza {

/// Registers the types of the fire simulation, and of the layers below.
void RegisterFire(Runtime::TypeRegistry& registry);

}  // namespace Kovenza
