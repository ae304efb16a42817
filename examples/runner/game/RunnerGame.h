#pragma once

namespace Runtime {
class TypeRegistry;
}

namespace RunnerExample {

/// Registers the runner's own components, and the framework layers that its content uses.
void Register(Runtime::TypeRegistry& registry);

}  // namespace RunnerExample
