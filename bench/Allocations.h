#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace Benchmarks {

/// How often `operator new` has run on this thread.
std::size_t CountAllocations();

/// Times `body` and reports its allocations per iteration.
template <class Body>
void Measure(benchmark::State& state, Body body) {
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = CountAllocations();
    body();
    allocations += CountAllocations() - before;
  }
  state.counters["allocations"] = {static_cast<double>(allocations),
                                   benchmark::Counter::kAvgIterations};
}

}  // namespace Benchmarks
