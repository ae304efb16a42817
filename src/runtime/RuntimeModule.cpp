#include "runtime/RuntimeModule.h"

#include "runtime/reflection/TypeRegistry.h"
#include "runtime/scene/Asset.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {

void RegisterRuntime(TypeRegistry& registry) {
  Module* module = registry.AddModule("Runtime");
  if (!module) return;

  // Scene
  module->Add<SceneObject, Component, Transform, Asset>();

  // Physics

  // Navigation

  // Animation

  // Graphics

  // Canvas

  // Sound
}

}  // namespace Runtime
