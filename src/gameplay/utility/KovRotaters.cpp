/*
 * Turns objects by a small step in each frame: one class adds a fixed angle, the other scales a
 * speed by the frame's length.
 */
#include "gameplay/utility/KovRotaters.h"

#include "runtime/core/Time.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Engine {

void KovContinuousRotater::Describe(Runtime::TypeBuilder<KovContinuousRotater>& type) {
  type.Field("Angle", &KovContinuousRotater::Angle).Field("Axis", &KovContinuousRotater::Axis);
}

// With the default 5 degrees, 60 frames per second give 300 degrees per second, and 30 give 150.
void KovContinuousRotater::OnFrame() { GetTransform().Rotate(Runtime::AngleAxis(Angle, Axis)); }

void KovContinuousBlobLightProjector::Describe(
    Runtime::TypeBuilder<KovContinuousBlobLightProjector>& type) {
  type.Field("Speed", &KovContinuousBlobLightProjector::_speed);
}

void KovContinuousBlobLightProjector::OnFrame() {
  // At the default speed of 10, a frame of 0.02 seconds turns it by 0.2 degrees.
  const float degrees = GetSpeed() * Runtime::Time::GetDelta();
  GetTransform().Rotate(Runtime::AngleAxis(degrees, Runtime::Axis::Forward));
}

}  // namespace Kovenza::Engine
