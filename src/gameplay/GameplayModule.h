#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kovenza {

/// Registers the types of the gameplay modules, and of the layers below.
void RegisterGameplay(Runtime::TypeRegistry& registry);

}  // namespace Kovenza
