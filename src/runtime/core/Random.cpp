/*
 * Reaches the shared random source and draws points spread evenly over a disc.
 */
#include "runtime/core/Random.h"

#include "runtime/core/Context.h"

namespace Runtime {

Random& Random::Current() { return Shared<Random>(); }

Vec2 Random::InsideUnitCircle() {
  const float angle = glm::radians(Range(0.0f, 360.0f));
  // The root evens out area: 0.25 gives radius 0.5.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace Runtime
