#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kovenza {

/// Registers the types of the configuration assets and their services, and of the layers below.
void RegisterConfig(Runtime::TypeRegistry& registry);

}  // namespace Kovenza
