/*
 * Places objects by the positions of others, anew in each frame. The camera follower works in the
 * late frame step and can ease towards its goal, the target follower projects a world point to the
 * screen, and the line setter feeds two end points to a line renderer.
 */
#include "hypercasual/helpers/KhcFollowers.h"

#include "runtime/core/FindOnce.h"
#include "runtime/core/Time.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/LineRenderer.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::HyperCasual::Engine::Helpers {

void KhcSmoothCameraFollow::Describe(Runtime::TypeBuilder<KhcSmoothCameraFollow>& type) {
  type.Field("SmoothFollow", &KhcSmoothCameraFollow::SmoothFollow)
      .Field("SmoothTime", &KhcSmoothCameraFollow::SmoothTime)
      .Field("FollowOffset", &KhcSmoothCameraFollow::FollowOffset)
      .Field("Target", &KhcSmoothCameraFollow::Target);
}

void KhcSmoothCameraFollow::OnLateFrame() {
  if (!Target) return;
  Runtime::Vec3 position = Target->GetPosition() + FollowOffset;
  if (SmoothFollow) {
    // The object's present place is the start and `_velocity` carries the speed from one frame to
    // the next, so it has to outlive the call.
    position = Runtime::SmoothDamp(GetTransform().GetPosition(), position, _velocity, SmoothTime,
                                   Runtime::Time::GetDelta());
  }
  GetTransform().SetPosition(position);
}

void KhcTargetFollower::Describe(Runtime::TypeBuilder<KhcTargetFollower>& type) {
  type.Field("offset", &KhcTargetFollower::_offset).Field("target", &KhcTargetFollower::_target);
}

void KhcTargetFollower::OnFrame() {
  // The offset is added before the projection, so through a perspective camera it looks smaller
  // the farther away the target is.
  GetTransform().SetPosition(
      Runtime::Camera::GetMain()->WorldToScreenPoint(_target->GetPosition() + _offset));
}

void KhcLineRendererSetter::Describe(Runtime::TypeBuilder<KhcLineRendererSetter>& type) {
  type.Field("startPoint", &KhcLineRendererSetter::_startPoint)
      .Field("targetPoint", &KhcLineRendererSetter::_targetPoint);
}

void KhcLineRendererSetter::SetTarget(Runtime::Ref<Runtime::Transform> target) {
  // `OnFrame` writes points 0 and 1, so both have to exist first. An empty target passes here too,
  // and the next frame takes the points away again.
  GetLine().SetPointCount(2);
  _targetPoint = std::move(target);
  _isTargetNulled = false;
}

void KhcLineRendererSetter::OnFrame() {
  if (_targetPoint) {
    GetLine().SetPoint(0, _startPoint->GetPosition());
    GetLine().SetPoint(1, _targetPoint->GetPosition());
  } else if (!std::exchange(_isTargetNulled, true)) {
    // Reached once per lost target, as the flag then stays set until `SetTarget` clears it.
    GetLine().SetPointCount(0);
  }
}

Runtime::LineRenderer& KhcLineRendererSetter::GetLine() {
  return *Runtime::FindOnce(_lineRenderer,
                            [this] { return GetComponent<Runtime::LineRenderer>(); });
}

}  // namespace Kovenza::HyperCasual::Engine::Helpers
