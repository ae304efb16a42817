#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kovenza::Casaloft {

/// Registers the types of every layer that Casaloft's content uses.
void RegisterApp(Runtime::TypeRegistry& registry);

}  // namespace Kovenza::Casaloft
