/*
 * Moves an object smoothly towards its target's position plus an offset. ResetCamera and SetCamera
 * change the offset and the angles; OnLateFrame then closes the distance over the following
 * frames, so on a change of view the position glides while the angles jump.
 */
#include "gameplay/utility/KovTargetPositionFollower.h"

#include "runtime/core/Time.h"

namespace Kovenza::Engine {
namespace {

constexpr float SmoothSeconds = 0.3f;
constexpr Runtime::Vec3 SteepOffset{0, 9.1f, -7.5f};
constexpr Runtime::Vec3 SteepAngles{60, 0, 0};
constexpr Runtime::Vec3 StepBack{1, 0, -5};
constexpr Runtime::Vec3 FlatAngles{40, -10, 0};

}  // namespace

void KovTargetPositionFollower::Describe(Runtime::TypeBuilder<KovTargetPositionFollower>& type) {
  type.Field("Target", &KovTargetPositionFollower::Target)
      .Field("Offset", &KovTargetPositionFollower::Offset)
      .Action("ResetCamera", &KovTargetPositionFollower::ResetCamera)
      .Action("SetCamera", &KovTargetPositionFollower::SetCamera);
}

void KovTargetPositionFollower::ResetCamera() {
  Offset = SteepOffset;
  GetTransform().SetLocalEulerAngles(SteepAngles);
}

void KovTargetPositionFollower::SetCamera() {
  // Adds to the present offset where ResetCamera replaces it: after a reset, one call gives (1,
  // 9.1, -12.5) and a second (2, 9.1, -17.5).
  Offset += StepBack;
  GetTransform().SetLocalEulerAngles(FlatAngles);
}

void KovTargetPositionFollower::OnLateFrame() {
  if (!Target) return;
  // _velocity carries the speed of the motion from one frame to the next; a local in its place
  // would start from rest each time.
  GetTransform().SetPosition(Runtime::SmoothDamp(GetTransform().GetPosition(),
                                                 Target->GetPosition() + Offset, _velocity,
                                                 SmoothSeconds, Runtime::Time::GetDelta()));
}

}  // namespace Kovenza::Engine
