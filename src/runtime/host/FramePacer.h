#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace Runtime {

/// Spaces frames evenly in real time.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the previous call.
  float WaitForFrame(int framesPerSecond) {
    // A frame that came late is not made up for with a burst of quick ones.
    const auto period = SteadyClock::duration(std::chrono::seconds(1)) / framesPerSecond;
    _due = std::max(_due + period, SteadyClock::now());
    std::this_thread::sleep_until(_due);

    const auto before = std::exchange(_last, SteadyClock::now());
    return std::chrono::duration<float>(_last - before).count();
  }

 private:
  using SteadyClock = std::chrono::steady_clock;

  SteadyClock::time_point _last = SteadyClock::now();
  SteadyClock::time_point _due = _last;
};

}  // namespace Runtime
