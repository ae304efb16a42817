#pragma once

#include "runtime/core/Random.h"

namespace Kovenza::Engine::Utils::KovVector3Util {

/// A point of the straight segment from `min` to `max`, all equally likely. The paddings are the
/// shares of the segment that are left out at either end.
inline Runtime::Vec3 GetRandomVector3Between(Runtime::Vec3 min, Runtime::Vec3 max,
                                             float minPadding = 0, float maxPadding = 0) {
  return Runtime::Lerp(min, max, Runtime::Random::Current().Range(minPadding, 1 - maxPadding));
}

}  // namespace Kovenza::Engine::Utils::KovVector3Util
