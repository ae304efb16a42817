#pragma once

#include <span>
#include <vector>

#include "runtime/core/Random.h"
#include "runtime/graphics/Geometry.h"
#include "runtime/graphics/Renderer.h"

namespace Runtime {

class Light;
class Mesh;

struct Particle {
  Vec3 position;  ///< World space.
  Vec3 velocity;
  float scale = 1;  ///< Its own share of the system's sizes.
  float ageSeconds = 0;
  float lifeSeconds = 0;
};

/// Lets particles shine like copies of a point light.
struct ParticleLights {
  static void Describe(TypeBuilder<ParticleLights>& type);

  bool isEnabled = false;
  Ref<Light> light;
  int maxLights = 20;
  float ratio = 1;  ///< The share of the particles that shine.
  float intensityMultiplier = 1;
};

/// Emits particles that fly through world space, as soft dots or as copies of a mesh. It draws on a
/// random source of its own, so effects never change how a seeded game plays.
class ParticleSystem : public Renderer {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  /// Starts emitting, with the burst, unless it is emitting already.
  void Play();
  /// Stops emitting. The particles in flight live on.
  void Stop() { _isEmitting = false; }
  bool IsEmitting() const { return _isEmitting; }

  /// One particle, whether the system plays or not; none while `maxParticles` are in flight.
  void Emit(Vec3 worldPosition);
  std::span<const Particle> GetParticles() const { return _particles; }

  void Draw(DrawQueue& queue) override;

  bool playsOnEnable = true;
  bool isLooping = true;
  float durationSeconds = 1;  ///< Of the emission, when it does not loop.
  float ratePerSecond = 10;
  int burstCount = 0;
  int maxParticles = 500;

  float radius = 0;          ///< Of the level disc on which particles start.
  float speed = 1;           ///< Along the object's up direction...
  float spreadDegrees = 25;  ///< ...or up to this far off it.
  Vec3 acceleration;
  float lifeSeconds = 1;
  float variation = 0.25f;  ///< Speed, size and life each differ by up to this share.

  float startSize = 0.3f;
  float endSize = 0.3f;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  Ref<Mesh> mesh;
  ParticleLights lights;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  void EmitFromDisc(int count);
  void AddLights(DrawQueue& queue) const;

  std::vector<Particle> _particles;
  Random _random;
  bool _isEmitting = false;
  float _playedSeconds = 0;
  float _dueParticles = 0;
  Geometry _geometry;
};

}  // namespace Runtime
