/*
 * Compares the engine's frame loop with a plain list of virtual calls, for 10,000 and 100,000
 * moving objects. Both sides move an object through the same `Drift`, so the difference in time is
 * the cost of getting there: a whole `Step` of the app on one side, one virtual call per object on
 * the other.
 */
#include "Allocations.h"
#include "runtime/core/Time.h"
#include "support/TestApp.h"

namespace Benchmarks {
namespace {

using namespace Runtime;

void Drift(Transform& transform, float seconds) {
  transform.SetPosition(transform.GetPosition() + Axis::Forward * seconds);
}

class Drifter : public Component {
  void OnFrame() override { Drift(GetTransform(), Time::GetDelta()); }
};

struct PlainUpdater {
  virtual ~PlainUpdater() = default;
  virtual void Update(float seconds) = 0;
};

struct PlainDrifter : PlainUpdater {
  explicit PlainDrifter(Transform& moved) : transform(moved) {}
  void Update(float seconds) override { Drift(transform, seconds); }

  Transform& transform;
};

void Frame(benchmark::State& state) {
  Testing::TestApp app;
  for (int i = 0; i < state.range(); ++i) app.Add<Drifter>();
  // Keeps whatever the first step does for new components out of the timings.
  app.Step();
  Measure(state, [&] { app.Step(); });
}
BENCHMARK(Frame)->Arg(10'000)->Arg(100'000);

void FramePlain(benchmark::State& state) {
  Testing::TestApp app;
  std::vector<std::unique_ptr<PlainUpdater>> updaters;
  for (int i = 0; i < state.range(); ++i) {
    updaters.push_back(
        std::make_unique<PlainDrifter>(SceneObject::Create("Object")->GetTransform()));
  }
  Measure(state, [&] {
    for (const auto& updater : updaters) updater->Update(Testing::FrameSeconds);
  });
}
BENCHMARK(FramePlain)->Arg(10'000)->Arg(100'000);

}  // namespace
}  // namespace Benchmarks
