#pragma once

#include <algorithm>

#include "runtime/core/Context.h"

/// The application's clock, in seconds. Game time follows the time scale; unscaled time does not.
namespace Runtime::Time {

inline constexpr float StepSeconds = Clock::StepSeconds;
inline constexpr float MaxScale = 100;

/// Game time covered by this frame, or by this step inside a physics step.
inline float GetDelta() { return Context::Current().GetClock().delta; }
inline float GetUnscaledDelta() { return Context::Current().GetClock().unscaledDelta; }

/// Game time since start-up, as of the start of this frame.
inline double GetNow() { return Context::Current().GetClock().now; }
/// Real time since start-up, as of the start of this frame. Headless runs simulate it.
inline double GetUnscaledNow() { return Context::Current().GetClock().unscaledNow; }

inline std::int64_t GetFrameCount() { return Context::Current().GetClock().frame; }

inline void SetScale(float scale) {
  Context::Current().GetClock().scale = scale > 0 ? std::min(scale, MaxScale) : 0;
}

/// Frames per second that a window aims for; zero or less leaves the pace to the display.
inline int GetTargetFrameRate() { return Context::Current().GetClock().targetFrameRate; }
inline void SetTargetFrameRate(int rate) { Context::Current().GetClock().targetFrameRate = rate; }

}  // namespace Runtime::Time
