#include <gtest/gtest.h>

#include "runtime/host/FramePacer.h"

namespace Testing {
namespace {

using Runtime::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, KeepsToTheScheduleUntilAWholePeriodBehind) {
  constexpr auto Period = 16ms;
  const FramePacer::SteadyClock::time_point due{1s};
  struct Case {
    std::chrono::milliseconds now, nextDue;
  };
  // Times after `due`.
  for (const auto& [now, nextDue] : {
           Case{0ms, Period},           // Early: waits out the period.
           Case{Period + 1ms, Period},  // A little late: the next frame starts at once.
           Case{2 * Period - 1ms, Period},
           Case{2 * Period, 2 * Period},  // A period behind: a new schedule from now.
           Case{10 * Period, 10 * Period},
       }) {
    EXPECT_EQ(FramePacer::GetNextDue(due, due + now, Period) - due, nextDue)
        << now.count() << " ms";
  }
}

}  // namespace
}  // namespace Testing
