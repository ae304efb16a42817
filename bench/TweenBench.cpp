/*
 * Compares the tween system with a hand-written loop that moves as many objects to the same place.
 * The tween side is timed by whole app steps; the plain side never steps its app, and instead
 * advances its own list of trips by one frame's seconds a round.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "Allocations.h"
#include "runtime/tween/Tweens.h"
#include "support/TestApp.h"

namespace {

using namespace Runtime;

/// Long enough for no tween to end during a run.
constexpr float TripSeconds = 1e5f;
constexpr Vec3 Destination{100, 0, 0};

std::vector<Transform*> MakeTransforms(std::int64_t count) {
  std::vector<Transform*> transforms;
  for (std::int64_t i = 0; i < count; ++i) {
    transforms.push_back(&SceneObject::Create("Mover")->GetTransform());
  }
  return transforms;
}

void TweenFrame(benchmark::State& state) {
  Testing::TestApp app;
  for (Transform* transform : MakeTransforms(state.range())) {
    Tweens::Move(*transform, Destination, TripSeconds);
  }
  Benchmarks::Measure(state, [&] { app.Step(); });
}

void PlainFrame(benchmark::State& state) {
  struct Trip {
    Transform* transform;
    Vec3 from, to;
    float elapsed, seconds;
  };

  const Testing::TestApp app;
  std::vector<Trip> trips;
  for (Transform* transform : MakeTransforms(state.range())) {
    trips.push_back({transform, transform->GetPosition(), Destination, 0, TripSeconds});
  }
  Benchmarks::Measure(state, [&] {
    for (Trip& trip : trips) {
      trip.elapsed += Testing::FrameSeconds;
      const float time = trip.elapsed / trip.seconds;
      // Eases out: at half the time, 0.5 * (2 - 0.5) = 0.75 of the way is covered. Past a time of
      // 1 the curve would turn back.
      trip.transform->SetPosition(Lerp(trip.from, trip.to, time * (2 - time)));
    }
    // Makes the compiler treat the written positions as used, so it cannot drop the writes.
    benchmark::ClobberMemory();
  });
}

BENCHMARK(TweenFrame)->Name("Tween")->Arg(10'000)->Arg(100'000);
BENCHMARK(PlainFrame)->Name("TweenPlain")->Arg(10'000)->Arg(100'000);

}  // namespace
