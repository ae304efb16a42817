/*
 * Plays a mixed scene twice with one seed and demands identical positions, then once with another
 * seed. Physics, navigation and tweens all take part, so a result that depends on anything but the
 * seed in one of them shows up here.
 */
#include "runtime/core/Random.h"
#include "runtime/navigation/NavMeshAgent.h"
#include "runtime/navigation/NavMeshSurface.h"
#include "runtime/physics/Rigidbody.h"
#include "runtime/tween/Tweens.h"
#include "support/Scenery.h"
#include "support/TestApp.h"

namespace Runtime {
namespace {

using namespace Testing;

/// Where everything stands after a few seconds of falling boxes, walking agents and tweens, all
/// placed by the random source.
std::vector<Vec3> Play(std::uint64_t seed) {
  TestApp app({.seed = seed});
  PlaceFloor(24)->GetSceneObject().AddComponent<NavMeshSurface>();
  // Taken after the app is built, because the seed is handed over there. All draws share this
  // source, so an added or moved draw shifts everything placed after it.
  Random& random = Random::Current();
  const auto anywhere = [&](float height) {
    return Vec3(random.Range(-8.0f, 8.0f), height, random.Range(-8.0f, 8.0f));
  };
  std::vector<Ref<Transform>> moving;
  for (int i = 0; i < 30; ++i) {
    const auto box = PlaceBox(anywhere(random.Range(1.0f, 6.0f)), Vec3(1));
    box->GetSceneObject().AddComponent<Rigidbody>();
    moving.emplace_back(box->GetTransform());
  }
  for (int i = 0; i < 10; ++i) {
    const auto agent = Place<NavMeshAgent>(anywhere(0));
    agent->SetDestination(anywhere(0));
    moving.emplace_back(agent->GetTransform());
  }
  for (int i = 0; i < 5; ++i) {
    const Ref<Transform> mover = SceneObject::Create("Mover")->GetTransform();
    Tweens::Jump(*mover, anywhere(0), 2, 1, random.Range(1.0f, 3.0f));
    moving.push_back(mover);
  }
  app.RunFor(4);

  std::vector<Vec3> positions;
  // Positions are copied out because the app and its objects end with this function.
  for (const auto& transform : moving) positions.push_back(transform->GetPosition());
  return positions;
}

TEST(Runs, RepeatExactlyWithTheSameSeed) {
  const std::vector<Vec3> first = Play(5);
  // Exact equality is intended, since a tolerance would hide small drift.
  EXPECT_EQ(Play(5), first);
  // Guards against a pass in which the seed has no effect.
  EXPECT_NE(Play(6), first);
}

}  // namespace
}  // namespace Runtime
