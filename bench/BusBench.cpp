/*
 * Times one event published to 100 subscribed components through the message bus and, as the
 * yardstick, the same handler called on as many components through a plain vector of
 * `std::function`. Both add their components before the timing starts and leave the clock and the
 * allocation count to `Measure`.
 */
#include <functional>
#include <vector>

#include "Allocations.h"
#include "foundation/events/KovMessageBus.h"
#include "support/TestApp.h"

namespace {

using Kovenza::Reactive::Engine::KovMessageBus;

constexpr int Subscribers = 100;

struct Sale : Kovenza::Events::KovBaseEvent {
  int price = 1;
};

class Till : public Runtime::Component {
 public:
  void HandleSale(const Sale& sale) { _takings += sale.price; }

 private:
  std::int64_t _takings = 0;
};

void Bus(benchmark::State& state) {
  Testing::TestApp app;
  for (int i = 0; i < Subscribers; ++i) {
    KovMessageBus::OnEvent<Sale>().Subscribe<&Till::HandleSale>(app.Add<Till>().Get());
  }
  Benchmarks::Measure(state, [] { KovMessageBus::Publish(Sale{}); });
}

void BusPlain(benchmark::State& state) {
  Testing::TestApp app;
  std::vector<std::function<void(Sale&)>> handlers;
  handlers.reserve(Subscribers);
  for (int i = 0; i < Subscribers; ++i) {
    handlers.emplace_back([till = app.Add<Till>().Get()](Sale& sale) { till->HandleSale(sale); });
  }
  Benchmarks::Measure(state, [&] {
    // Built afresh in each round, as the bus benchmark builds its event.
    Sale sale;
    for (const auto& handler : handlers) handler(sale);
  });
}

BENCHMARK(Bus);
BENCHMARK(BusPlain);

}  // namespace
