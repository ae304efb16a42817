#include "runtime/RuntimeModule.h"

#include "runtime/animation/Animator.h"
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
  module->Add<AnimationClip, ClipPlayer, Animator>();

  // Graphics

  // Canvas

  // Sound
}

}  // namespace Runtime
