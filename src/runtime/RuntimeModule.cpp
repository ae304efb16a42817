#include "runtime/RuntimeModule.h"

#include "runtime/animation/Animator.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Light.h"
#include "runtime/graphics/LineRenderer.h"
#include "runtime/graphics/Material.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/MeshRenderer.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/graphics/Texture.h"
#include "runtime/graphics/VirtualCamera.h"
#include "runtime/graphics/WorldText.h"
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
  module->Add<Mesh, MeshPart, Material, Texture, Sprite, Renderer, MeshRenderer, LineRenderer,
              ParticleSystem, ParticleLights, Camera, VirtualCamera, CameraNoise, Light>();

  // Canvas

  // Sound
  module->Add<AudioClip, AudioSource>();
}

}  // namespace Runtime
