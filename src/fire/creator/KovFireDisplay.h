#pragma once

#include <vector>

#include "fire/grid/KovGridInfo.h"
#include "runtime/core/Ref.h"

namespace Runtime {
class AudioSource;
class Light;
class MeshRenderer;
class ParticleSystem;
class Transform;
}  // namespace Runtime

namespace Kovenza::Engine::Systems::FireSystem {

/// What is seen and heard of one fire: flames, smoke, charring and crackling, all made from the
/// resources under "FireSystem". Whatever is missing there is left out. `origin` is always the
/// world position of the grid's origin.
class KovFireDisplay {
 public:
  void CreateSound();
  /// Swaps the meshes' opaque materials for ones that can char. Their order is that of the grid.
  void SetBurnMaterial(std::vector<Runtime::Ref<Runtime::MeshRenderer>> meshRenderers);
  /// The flames shine like copies of `fireLight`.
  void InitParticleSystems(Runtime::Transform& parent, Runtime::Ref<Runtime::Light> fireLight);

  /// One flame for each burning cell; chars each mesh as far as it has burnt.
  void VisualizeFire(const Model::KovGridInfo& grid, Runtime::Vec3 origin) const;
  /// One puff for each smoky cell, and takes those that the border cells owe.
  void VisualizeSmoke(Model::KovGridInfo& grid, Runtime::Vec3 origin) const;

  void PlaySound() const;
  /// Moves the sound to the middle of the fire and suits it to its size; stops it without a fire.
  void AudioUpdate(const Model::KovGridInfo& grid, Runtime::Vec3 origin) const;

  /// Removes the flames and stops the sound. The free smoke drifts on.
  void End() const;

 private:
  std::vector<Runtime::Ref<Runtime::MeshRenderer>> _meshRenderers;
  Runtime::Ref<Runtime::AudioSource> _fireAudioSource;
  Runtime::Ref<Runtime::ParticleSystem> _fireEffect;
  Runtime::Ref<Runtime::ParticleSystem> _psSmoke;      ///< Inside the fire effect.
  Runtime::Ref<Runtime::ParticleSystem> _smokeEffect;  ///< Free-standing.
};

}  // namespace Kovenza::Engine::Systems::FireSystem
