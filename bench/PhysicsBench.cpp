/*
 * Times whole app steps in a room 30 units wide with 60 obstacles. One benchmark fills it with
 * trigger boxes, wandering agents, a body steered in the physics steps and a hinged door; the
 * other invalidates the navigation surface before each step. Places and goals come from the
 * current random generator, so the layout depends on its state.
 */
#include "Allocations.h"
#include "runtime/core/Random.h"
#include "runtime/navigation/NavMeshAgent.h"
#include "runtime/navigation/NavMeshSurface.h"
#include "runtime/physics/HingeJoint.h"
#include "runtime/physics/Rigidbody.h"
#include "support/Scenery.h"
#include "support/TestApp.h"

namespace Benchmarks {
namespace {

using namespace Runtime;
using namespace Testing;

constexpr float RoomWidth = 30;

Vec3 Anywhere() {
  // The disc has a radius of 30 / 2 - 1 = 14, and its y becomes the floor's z.
  const Vec2 spot = Random::Current().InsideUnitCircle() * (RoomWidth / 2 - 1);
  return {spot.x, 0, spot.y};
}

Ref<NavMeshSurface> FurnishRoom() {
  const auto surface = PlaceFloor(RoomWidth)->GetSceneObject().AddComponent<NavMeshSurface>();
  for (int i = 0; i < 60; ++i) {
    PlaceBox(Anywhere(), {2, 3, 0.8f})->GetTransform().SetParent(surface->GetTransform());
  }
  return surface;
}

SceneObject& PlacePerson() {
  const auto capsule = Place<CapsuleCollider>(Anywhere());
  capsule->SetCenter(Axis::Up);
  return capsule->GetSceneObject();
}

class Wanderer : public Component {
  void OnCreate() override { _agent = GetSceneObject().AddComponent<NavMeshAgent>(); }
  void OnFrame() override {
    if (!_agent->HasPath()) _agent->SetDestination(Anywhere());
  }
  void OnTriggerStay(Collider& /*other*/) override {}

  Ref<NavMeshAgent> _agent;
};

class Runner : public Component {
  void OnCreate() override {
    _body = GetSceneObject().AddComponent<Rigidbody>();
    _body->frozenRotation = Axes::All;
  }
  void OnPhysicsStep() override {
    // True at steps 0, 100, 200 and so on, so a goal is set before the first heading is taken.
    if (_steps++ % 100 == 0) _goal = Anywhere();
    const Vec3 heading = Normalized(Flattened(_goal - GetTransform().GetPosition()));
    // Replaces only the horizontal velocity; without the y term each step would cancel a fall.
    _body->velocity = heading * 5.0f + Axis::Up * _body->velocity.y;
  }

  Ref<Rigidbody> _body;
  Vec3 _goal;
  int _steps = 0;
};

/// A frame of a room the size of the shop, in which everyone is always on the move.
void BusyRoom(benchmark::State& state) {
  TestApp app;
  FurnishRoom();
  // The first 20 triggers are 3 units wide, the other 40 only 0.4.
  for (int i = 0; i < 60; ++i) PlaceBox(Anywhere(), Vec3(i < 20 ? 3 : 0.4f))->SetTrigger(true);
  for (int i = 0; i < state.range(); ++i) PlacePerson().AddComponent<Wanderer>();
  PlacePerson().AddComponent<Runner>();
  SceneObject& door = PlaceBox({0, 1.1f, 14.5f}, {1.6f, 2, 0.1f})->GetSceneObject();
  door.AddComponent<Rigidbody>();
  door.AddComponent<HingeJoint>()->motor.force = 5;
  app.Step();
  Measure(state, [&] { app.Step(); });
}
BENCHMARK(BusyRoom)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BakeRoom(benchmark::State& state) {
  TestApp app;
  const auto surface = FurnishRoom();
  Measure(state, [&] {
    // Needed in every round: without it the later ones would time ordinary steps.
    surface->Invalidate();
    app.Step();
  });
}
BENCHMARK(BakeRoom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Benchmarks
