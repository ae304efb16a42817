#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kovenza {

/// Registers the types of the UI framework, and of the layers below.
void RegisterUI(Runtime::TypeRegistry& registry);

}  // namespace Kovenza
