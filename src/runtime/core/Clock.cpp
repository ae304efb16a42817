/*
 * Advances game time from real frame time and divides it into fixed physics steps; BeginFrame
 * comes first, then NextPhysicsStep until it returns false.
 */
#include "runtime/core/Clock.h"

#include <algorithm>

namespace Runtime {

void Clock::BeginFrame(float realSeconds) {
  ++frame;
  unscaledNow += realSeconds;
  unscaledDelta = std::min(realSeconds, LongestFrameSeconds);
  delta = frameDelta = unscaledDelta * scale;
  now += frameDelta;
  unsimulated += frameDelta;
}

bool Clock::NextPhysicsStep() {
  if (unsimulated < StepSeconds) {
    delta = frameDelta;
    return false;
  }
  // With 0.05 seconds owed, two steps run and about 0.01 is carried over to the next frame.
  unsimulated -= StepSeconds;
  delta = StepSeconds;
  ++step;
  return true;
}

}  // namespace Runtime
