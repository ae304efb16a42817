#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include "runtime/host/Window.h"
#include "support/shop/ShopBot.h"

namespace Benchmarks {
namespace {

using namespace Runtime;

/// The most memory that the process has held at once, in megabytes.
double GetPeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

constexpr double GameSecondsPerIteration = 10;

/// The staffed shop headless, with the player collecting the money: "speed" is how many times real
/// time that runs.
void StaffedShopHeadless(benchmark::State& state) {
  Testing::TestApp app(Testing::ShopSetup());
  Testing::StaffTheShop(app, state.range() != 0);
  Testing::ShopBot bot(app);
  const double start = bot.GetTime();
  for (auto _ : state) {
    bot.CollectMoney();
    bot.Wait([] { return false; }, GameSecondsPerIteration);
  }
  state.counters["speed"] = {bot.GetTime() - start, benchmark::Counter::kIsRate};
  state.counters["peakMB"] = GetPeakMegabytes();
}
BENCHMARK(StaffedShopHeadless)
    ->ArgName("open")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

constexpr int UntendedHours = 3;

/// The shop left alone for some game hours, fresh or staffed with every area open: "hourN" is how
/// many times real time game hour N ran.
void UntendedShopHeadless(benchmark::State& state) {
  constexpr double Hour = 3600;
  for (auto _ : state) {
    Testing::TestApp app(Testing::ShopSetup());
    if (state.range() != 0) {
      Testing::StaffTheShop(app, true);
    } else {
      Testing::WaitForLevel(app);
    }
    for (int hour = 1; hour <= UntendedHours; ++hour) {
      const auto start = std::chrono::steady_clock::now();
      app.RunFor(Hour);
      const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
      state.counters[fmt::format("hour{}", hour)] = Hour / took.count();
    }
  }
  state.counters["peakMB"] = GetPeakMegabytes();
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
