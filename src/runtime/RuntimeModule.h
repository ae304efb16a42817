#pragma once

namespace Runtime {

class TypeRegistry;

/// The runtime's own components and assets. Every application starts with them.
void RegisterRuntime(TypeRegistry& registry);

}  // namespace Runtime
