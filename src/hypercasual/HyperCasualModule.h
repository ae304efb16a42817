#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kovenza {

/// Registers the types of the level kit, and of the layers below.
void RegisterHyperCasual(Runtime::TypeRegistry& registry);

}  // namespace Kovenza
