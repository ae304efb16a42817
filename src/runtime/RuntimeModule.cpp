/*
 * Puts the runtime's own types into a TypeRegistry under a single module, one group of types per
 * area. The types are template arguments, so the list is fixed at compile time and a new type
 * joins this module by being named here. AnimationTrack, LinearMixer and AnimatorState have a
 * Describe too but are not listed: they are plain values inside the fields of AnimationClip and
 * Animator.
 */
#include "runtime/RuntimeModule.h"

#include "runtime/animation/Animator.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/canvas/Canvas.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/canvas/Image.h"
#include "runtime/canvas/Label.h"
#include "runtime/canvas/LayoutGroup.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/canvas/controls/Joystick.h"
#include "runtime/canvas/controls/ScrollSnap.h"
#include "runtime/canvas/controls/Toggle.h"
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
#include "runtime/navigation/NavMeshAgent.h"
#include "runtime/navigation/NavMeshSurface.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/HingeJoint.h"
#include "runtime/physics/Rigidbody.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/scene/Asset.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {

void RegisterRuntime(TypeRegistry& registry) {
  // The groups run from general to particular where the types build on each other: Asset comes
  // ahead of AnimationClip, which derives from it, and ClipPlayer ahead of Animator, whose
  // Describe names it as the base.
  Module* module = registry.AddModule("Runtime");
  // Without a module nothing is added, and the caller is not told.
  if (!module) return;

  // Scene
  module->Add<SceneObject, Component, Transform, Asset>();

  // Physics
  module->Add<Collider, PrimitiveCollider, BoxCollider, SphereCollider, CapsuleCollider,
              MeshCollider>();
  module->Add<Rigidbody, HingeJoint, JointMotor>();

  // Navigation
  module->Add<NavMeshSurface, NavMeshModifier, NavMeshAgent>();

  // Animation
  module->Add<AnimationClip, ClipPlayer, Animator>();

  // Graphics
  module
      ->Add<Mesh, MeshPart, Material, Texture, Sprite, Renderer, MeshRenderer, LineRenderer,
            WorldText, ParticleSystem, ParticleLights, Camera, VirtualCamera, CameraNoise, Light>();

  // Canvas
  module->Add<Canvas, CanvasRect, CanvasGroup, Graphic, Image, Label, LayoutGroup>();
  module->Add<Control, Button, Toggle, ToggleGroup, Joystick, ScrollSnap>();

  // Sound
  module->Add<AudioClip, AudioSource>();
}

}  // namespace Runtime
