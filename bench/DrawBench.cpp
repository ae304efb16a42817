#include <benchmark/benchmark.h>

#include <cmath>

#include "runtime/host/Window.h"
#include "runtime/input/InputSystem.h"
#include "support/shop/ShopBot.h"

namespace Benchmarks {
namespace {

using namespace Runtime;

/// The fully open, staffed shop drawn offscreen at 540x960 while the player walks in circles, so
/// that the camera, the shadow map and every shadow move: "fps" is frames per second of wall time,
/// the game's step included. Offscreen, Mesa draws on the processor, where the game smooths edges
/// with the filter; "samples" draws the same frames with four samples to a pixel instead, as the
/// game does on a graphics chip and as it did everywhere before.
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
  for (auto _ : state) {
    heading += TurnPerFrame;
    const Vec2 drag(std::cos(heading), std::sin(heading));
    InputSystem::Current().Push(FingerEvent{0, FingerAction::Move, Touch + DragPixels * drag});
    app.Step();
    window.Present();
  }
  // Reading the pixels back throws if any of the frames failed to draw.
  benchmark::DoNotOptimize(window.Capture());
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
