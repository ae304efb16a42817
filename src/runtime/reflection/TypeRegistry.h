#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflection/TypeBuilder.h"

namespace Runtime {

/// The types of one layer, in the order they were added.
struct Module {
  template <class... Types>
  Module& Add() {
    (types.push_back(&TypeOf<Types>()), ...);
    return *this;
  }

  std::string name;
  std::vector<const TypeInfo*> types;
  /// Runs once before the first scene is loaded, in module order.
  void (*startUp)() = nullptr;
};

/// The types that content can name and type queries can find. Each layer fills one module in its
/// own `Register...` function, which first calls that of the layer below.
class TypeRegistry {
 public:
  static TypeRegistry& Current();

  /// Starts a module; null when it is already there, so that registering twice is harmless.
  Module* AddModule(std::string_view name);

  const std::deque<Module>& GetModules() const { return _modules; }

  /// The type with this full name, or the only one with this short name. Throws otherwise.
  const TypeInfo& Get(std::string_view name) const;

 private:
  std::deque<Module> _modules;
};

}  // namespace Runtime
