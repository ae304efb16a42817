#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kovenza {

/// Registers the types of the framework's foundation.
void RegisterFoundation(Runtime::TypeRegistry& registry);

}  // namespace Kovenza
