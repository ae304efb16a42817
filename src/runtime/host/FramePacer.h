#pragma once

#include <chrono>
#include <thread>
#include <utility>

namespace Runtime {

/// Spaces frames evenly in real time.
class FramePacer {
 public:
  using SteadyClock = std::chrono::steady_clock;

  /// When the frame after one due at `due` is due, at `now`. Frames keep to the schedule: one that
  /// ran over starts the next at once, so a frame a little too long now and then costs no frame
  /// rate. Once a whole period behind, the schedule starts again from `now`, rather than making up
  /// for lost time with a burst of quick frames.
  static SteadyClock::time_point GetNextDue(SteadyClock::time_point due,
                                            SteadyClock::time_point now,
                                            SteadyClock::duration period) {
    const SteadyClock::time_point next = due + period;
    return now - next >= period ? now : next;
  }

  /// Sleeps until the next frame is due, and returns the seconds since the previous call.
  float WaitForFrame(int framesPerSecond) {
    const auto period = SteadyClock::duration(std::chrono::seconds(1)) / framesPerSecond;
    _due = GetNextDue(_due, SteadyClock::now(), period);
    std::this_thread::sleep_until(_due);

    const auto before = std::exchange(_last, SteadyClock::now());
    return std::chrono::duration<float>(_last - before).count();
  }

 private:
  SteadyClock::time_point _last = SteadyClock::now();
  SteadyClock::time_point _due = _last;
};

}  // namespace Runtime
