/*
 * Keeps the modules of described types and finds a type by name with a linear search over them.
 */
#include "runtime/reflection/TypeRegistry.h"

#include <algorithm>

#include "runtime/core/Context.h"

namespace Runtime {

TypeRegistry& TypeRegistry::Current() { return Shared<TypeRegistry>(); }

Module* TypeRegistry::AddModule(std::string_view name) {
  if (std::ranges::find(_modules, name, &Module::name) != _modules.end()) return nullptr;
  // A deque keeps its elements in place when it grows at the end, so pointers returned earlier
  // stay valid.
  return &_modules.emplace_back(Module{.name = std::string(name)});
}

const TypeInfo& TypeRegistry::Get(std::string_view name) const {
  const TypeInfo* found = nullptr;
  for (const Module& module : _modules) {
    for (const TypeInfo* type : module.types) {
      if (type->fullName == name) return *type;
      if (type->name != name) continue;
      if (found) throw Error("'{}' could be {} or {}", name, found->fullName, type->fullName);
      // Only remembered, since a later type may share the short name.
      found = type;
    }
  }
  if (!found) throw Error("unknown type '{}'", name);
  return *found;
}

}  // namespace Runtime
