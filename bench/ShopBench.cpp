#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

#include "runtime/host/Window.h"
#include "support/Heap.h"
#include "support/shop/ShopBot.h"

namespace Benchmarks {
namespace {

using namespace Runtime;

using Testing::GetHeapMegabytes;

constexpr int Hours = 3;
constexpr double Hour = 3600;

/// Runs `play(seconds)` for `Hours` game hours. "hourN" is how many times real time game hour N
/// ran, and "MBN" how much memory the shop held at its end: the heap's growth since before the
/// shop was made.
template <class Play>
void TimeHours(benchmark::State& state, double heapBefore, Play play) {
  for (auto _ : state) {
    for (int hour = 1; hour <= Hours; ++hour) {
      const auto start = std::chrono::steady_clock::now();
      play(Hour);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      state.counters[fmt::format("hour{}", hour)] = Hour / took.count();
      state.counters[fmt::format("MB{}", hour)] = GetHeapMegabytes() - heapBefore;
    }
  }
}

/// The staffed shop, closed or with every area open, and the player collecting the money every ten
/// seconds.
void StaffedShopHeadless(benchmark::State& state) {
  const double heapBefore = GetHeapMegabytes();
  Testing::TestApp app(Testing::ShopSetup());
  Testing::StaffTheShop(app, state.range() != 0);
  Testing::ShopBot bot(app);
  TimeHours(state, heapBefore, [&](double seconds) {
    for (const double end = bot.GetTime() + seconds; bot.GetTime() < end;) {
      bot.CollectMoney();
      bot.Wait([] { return false; }, 10);
    }
  });
}
BENCHMARK(StaffedShopHeadless)
    ->ArgName("open")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

/// The shop left alone, fresh or staffed with every area open.
void UntendedShopHeadless(benchmark::State& state) {
  const double heapBefore = GetHeapMegabytes();
  Testing::TestApp app(Testing::ShopSetup());
  if (state.range() != 0) {
    Testing::StaffTheShop(app, true);
  } else {
    Testing::WaitForLevel(app);
  }
  TimeHours(state, heapBefore, [&](double seconds) { app.RunFor(seconds); });
}
BENCHMARK(UntendedShopHeadless)
    ->ArgName("staffed")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

/// The fully open, staffed shop drawn offscreen: "fps" is frames per second of wall time.
void OpenShopDrawn(benchmark::State& state) {
  Testing::TestApp app(Testing::ShopSetup());
  Testing::StaffTheShop(app, true);
  Window window = Window::CreateOffscreen();
  app.RunFor(20);
  int drawCalls = 0;
  for (auto _ : state) {
    app.Step();
    window.Present();
    drawCalls = std::max(drawCalls, window.GetStats().drawCalls);
  }
  state.counters["drawCalls"] = drawCalls;
  state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(OpenShopDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From nothing to the first frame of the shop on screen.
void StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Testing::TestApp app(Testing::ShopSetup());
    Testing::WaitForLevel(app);
    Window window = Window::CreateOffscreen();
    window.Present();
  }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace Benchmarks
