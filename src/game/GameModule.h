#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace Kovenza::Casaloft {

/// Registers the types of the store game and its kit, and of the layers below.
void RegisterGame(Runtime::TypeRegistry& registry);

}  // namespace Kovenza::Casaloft
