#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

#include "runtime/host/Window.h"
#include "runtime/input/InputSystem.h"
#include "support/shop/ShopBot.h"

namespace Benchmarks {
namespace {

using namespace Runtime;

/// What every thread of the process, the renderer's included, has spent on the processor so far.
double GetProcessorSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The fully open, staffed shop drawn offscreen at 540x960 while the player walks in circles, so
/// that the camera, the shadow map and every shadow move: "fps" is frames per second of wall time,
/// the game's step included, and "cpu_ms" what all the process's threads, the renderer's among
/// them, spent on the processor for each frame: what a busy machine has to find. Offscreen, Mesa
/// draws on the processor, where the game smooths edges with the filter; "samples" draws the same
/// frames with four samples to a pixel instead, as the game does on a graphics chip and as it did
/// everywhere before.
void ShopFrame(benchmark::State& state) {
  Testing::TestApp app(Testing::ShopSetup());
  Testing::StaffTheShop(app, true);
  Window window =
      Window::CreateOffscreen(state.range() ? EdgeSmoothing::Samples : EdgeSmoothing::Filter);
  app.RunFor(5);
  // The first frames compile the shaders.
  constexpr int WarmUpFrames = 10;
  for (int frame = 0; frame < WarmUpFrames; ++frame) window.Present();

  constexpr Vec2 Touch{270, 300};
  constexpr float DragPixels = 50, TurnPerFrame = 0.02f;
  InputSystem::Current().Push(FingerEvent{0, FingerAction::Down, Touch});
  float heading = 0;
  const double processorStart = GetProcessorSeconds();
  for (auto _ : state) {
    heading += TurnPerFrame;
    const Vec2 drag(std::cos(heading), std::sin(heading));
    InputSystem::Current().Push(FingerEvent{0, FingerAction::Move, Touch + DragPixels * drag});
    app.Step();
    window.Present();
  }
  // Reading the pixels back throws if any of the frames failed to draw.
  const double processorSeconds = GetProcessorSeconds() - processorStart;
  benchmark::DoNotOptimize(window.Capture());
  state.counters["cpu_ms"] = 1000 * processorSeconds / static_cast<double>(state.iterations());
  state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(ShopFrame)
    ->ArgName("samples")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Benchmarks
