#include <benchmark/benchmark.h>

#include <string>

#include "services/store/KovStoreAppVersionApiBase.h"

namespace {

using Kovenza::Engine::Web::Api::Store::Platform::Android::KovAndroidStoreAppVersionApi;

/// A page that nearly holds a version again and again, the worst kind for a backtracking matcher:
/// every "[[\"" starts a run of digits and dots that never closes.
std::string NearMisses(std::size_t bytes) {
  std::string page;
  while (page.size() < bytes) page += "[[\"1.2.3.4.5.6.7.8.9.0";
  return page;
}

/// The time per byte stays the same as the page grows: the fitted complexity is O(N).
void StorePageScan(benchmark::State& state) {
  const std::string page = NearMisses(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(KovAndroidStoreAppVersionApi::FindVersion(page));
    } catch (const std::exception&) {
    }
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(StorePageScan)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Complexity();

}  // namespace
