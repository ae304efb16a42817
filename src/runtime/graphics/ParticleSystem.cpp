/*
 * Simulates short-lived particles and draws them all as one piece of geometry. Each late frame
 * ages and moves the particles, drops the expired ones and then, while emitting, adds new ones
 * through EmitFromDisc and Emit. Draw only reads that state, rebuilding the geometry from it and
 * adding lights for some of the particles. Stopping ends emission alone, whereas disabling also
 * clears what is in flight.
 */
#include "runtime/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Time.h"
#include "runtime/graphics/DrawQueue.h"
#include "runtime/graphics/Light.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/graphics/Primitives.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

/// Seeds each system differently, apart from the game's random source.
struct EffectSeeds {
  Random random;
};

/// A dot of width 1 that faces -z and fades out toward its rim.
Geometry MakeSoftDot() {
  constexpr int Segments = 10;
  const Vec2 profile[] = {{0.5f, 0}, {0.2f, 0}, {0, 0}};
  Geometry dot;
  dot.Append(Primitives::Lathe(profile, Segments), Compose({}, FromEuler({-90, 0, 0}), Vec3(1)),
             {});
  // The profile starts at the rim, and this takes the first 10 vertices to be that rim, so the
  // order of the profile points matters.
  for (int i = 0; i < Segments; ++i) dot.colors[i].a = 0;
  return dot;
}

}  // namespace

void ParticleLights::Describe(TypeBuilder<ParticleLights>& type) {
  type.Field("isEnabled", &ParticleLights::isEnabled)
      .Field("light", &ParticleLights::light)
      .Field("maxLights", &ParticleLights::maxLights)
      .Field("ratio", &ParticleLights::ratio)
      .Field("intensityMultiplier", &ParticleLights::intensityMultiplier);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  type.Base<Renderer>()
      .Field("playsOnEnable", &ParticleSystem::playsOnEnable)
      .Field("isLooping", &ParticleSystem::isLooping)
      .Field("durationSeconds", &ParticleSystem::durationSeconds)
      .Field("ratePerSecond", &ParticleSystem::ratePerSecond)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("radius", &ParticleSystem::radius)
      .Field("speed", &ParticleSystem::speed)
      .Field("spreadDegrees", &ParticleSystem::spreadDegrees)
      .Field("acceleration", &ParticleSystem::acceleration)
      .Field("lifeSeconds", &ParticleSystem::lifeSeconds)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("mesh", &ParticleSystem::mesh)
      .Field("lights", &ParticleSystem::lights);
  type.Field("variation", &ParticleSystem::variation).Range(0, 1);
  type.Action("Play", &ParticleSystem::Play).Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  // The order of the tests matters: an inactive system returns before the flag is set, so a later
  // Play can still start it. A system that is already emitting gets no second burst.
  if (!IsActiveAndEnabled() || std::exchange(_isEmitting, true)) return;
  _playedSeconds = 0;
  EmitFromDisc(burstCount);
}

void ParticleSystem::Emit(Vec3 worldPosition) {
  if (std::ssize(_particles) >= maxParticles) return;
  const auto vary = [&](float value) {
    // With a variation of 0.25, a speed of 4 comes out between 3 and 5.
    return value * _random.Range(1 - variation, 1 + variation);
  };
  // The square root spreads headings about evenly over the cone instead of crowding them at its
  // axis. A random value of 0.25 gives half the spread, so a quarter of the particles lie within
  // half the angle.
  const Quat heading =
      FromEuler({spreadDegrees * std::sqrt(_random.Value()), _random.Range(0.0f, 360.0f), 0});
  const float life = vary(lifeSeconds);
  // Keeps zero lifetimes out of the list, since drawing and lighting divide by the lifetime.
  if (life <= 0) return;
  _particles.push_back({.position = worldPosition,
                        .velocity = GetTransform().GetRotation() * heading * Axis::Up * vary(speed),
                        .scale = vary(1),
                        .lifeSeconds = life});
}

void ParticleSystem::Draw(DrawQueue& queue) {
  if (_particles.empty()) return;
  // Built on the first draw that needs it and shared by all systems.
  static const Geometry softDot = MakeSoftDot();

  _geometry.Clear();
  for (const Particle& particle : _particles) {
    // Stays below 1 after an update, because OnLateFrame removes particles that have reached their
    // lifetime.
    const float progress = particle.ageSeconds / particle.lifeSeconds;
    const Vec3 size(Lerp(startSize, endSize, progress) * particle.scale);
    // Its life is as good a random number as any to turn a mesh by.
    const Quat rotation =
        mesh ? FromEuler(Vec3(7001, 9973, 0) * particle.lifeSeconds + 180 * particle.ageSeconds)
             : queue.eyeRotation;
    _geometry.Append(mesh ? mesh->GetGeometry() : softDot,
                     Compose(particle.position, rotation, size),
                     Lerp(startColor, endColor, progress));
  }

  Surface plain = Surface::Flat();
  if (mesh) plain = {.blend = Blend::Alpha, .queue = RenderQueue::Transparent, .emission = 0.4f};
  queue.Add(_geometry, GetSurface(GetSharedMaterial(), plain));
  AddLights(queue);
}

// Each system forks its own generator, so one system's draws do not shift the numbers of another.
void ParticleSystem::OnCreate() { _random = Shared<EffectSeeds>().random.Fork(); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  _particles.clear();
}

void ParticleSystem::OnLateFrame() {
  const float seconds = Time::GetDelta();
  for (Particle& particle : _particles) {
    particle.ageSeconds += seconds;
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
  }
  // Runs before emission, so expired particles make room under the limit in the same frame.
  std::erase_if(_particles,
                [](const Particle& each) { return each.ageSeconds >= each.lifeSeconds; });
  // Comes after the movement, so particles in flight go on when emission has stopped.
  if (!_isEmitting) return;

  _dueParticles += ratePerSecond * seconds;
  const float whole = std::floor(_dueParticles);
  // Carries the fraction over to the next frame. At 10 per second and 60 frames per second each
  // frame adds about 0.17, so a particle appears about every sixth frame.
  _dueParticles -= whole;
  EmitFromDisc(SaturateToInt(whole));
  _playedSeconds += seconds;
  if (!isLooping && _playedSeconds >= durationSeconds) Stop();
}

void ParticleSystem::EmitFromDisc(int count) {
  // Caps the loop as well, so a huge count after a long frame does not spin through calls that
  // Emit would refuse.
  for (int i = 0; i < std::min(count, maxParticles); ++i) {
    const Vec2 spot = _random.InsideUnitCircle() * radius;
    Emit(GetTransform().TransformPoint({spot.x, 0, spot.y}));
  }
}

void ParticleSystem::AddLights(DrawQueue& queue) const {
  if (!lights.isEnabled || !lights.light) return;
  const Light& model = *lights.light;
  const int total = static_cast<int>(_particles.size());
  // If this is 0 or less the loop does not run, so the division by count below never sees a zero.
  const int count = std::min({SaturateToInt(total * lights.ratio), lights.maxLights, total});
  for (int i = 0; i < count; ++i) {
    // Spreads the choice over the whole list: 20 lights for 100 particles take numbers 0, 5, 10
    // and so on.
    const Particle& particle = _particles[i * _particles.size() / count];
    // The light fades evenly to nothing as its particle nears the end of its life.
    const float glow = 1 - particle.ageSeconds / particle.lifeSeconds;
    queue.lights.push_back({particle.position, model.range, model.color,
                            model.intensity * lights.intensityMultiplier * glow});
  }
}

}  // namespace Runtime
