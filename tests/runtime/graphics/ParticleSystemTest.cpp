/*
 * Runs particle systems for a set time and counts what is alive. Each test stops the system before
 * setting it up, so that the counts come from its own calls.
 */
#include "runtime/graphics/ParticleSystem.h"
#include "support/TestApp.h"

namespace Testing {
namespace {

using namespace Runtime;

TEST(ParticleSystem, PlaysItsBurstAndRateOnceWithoutTouchingTheGamesLuck) {
  TestApp app;
  const auto system = app.Add<ParticleSystem>();
  system->Stop();
  system->isLooping = false;
  system->burstCount = 5;
  system->lifeSeconds = 4;
  Random untouched = Random::Current();

  system->Play();
  // The second call must not repeat the burst: 5 particles from it and about 10 from the rate make
  // 15.
  system->Play();
  app.RunFor(2);
  EXPECT_NEAR(system->GetParticles().size(), 15, 1);
  EXPECT_FALSE(system->IsEmitting());
  app.RunFor(5);
  EXPECT_TRUE(system->GetParticles().empty());
  // Both generators agree only if the particles drew nothing from the game's own.
  EXPECT_EQ(Random::Current().NextBits(), untouched.NextBits());
}

TEST(ParticleSystem, EmitsSinglyUpToItsLimit) {
  TestApp app;
  const auto system = app.Add<ParticleSystem>();
  system->Stop();
  system->maxParticles = 2;
  system->spreadDegrees = system->variation = 0;
  for (int i = 0; i < 3; ++i) system->Emit({3, 0, 0});
  app.Step(30);
  ASSERT_EQ(system->GetParticles().size(), 2);
  EXPECT_THAT(system->GetParticles()[0].position, IsNear(Vec3(3, 0.5f, 0)));
}

}  // namespace
}  // namespace Testing
