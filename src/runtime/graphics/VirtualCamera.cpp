/*
 * Picks the live virtual camera and copies its view to the main camera, with a blend when another
 * takes over. `UpdateAll` first lets every enabled virtual camera follow its target, then reads
 * the live one's pose, adds its noise and mixes in the blend. The state of the blend is shared and
 * lasts from one update to the next.
 */
#include "runtime/graphics/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Time.h"
#include "runtime/graphics/Camera.h"
#include "runtime/graphics/Roster.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

struct View {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 0;
};

View Mix(const View& from, const View& to, float t) {
  return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
          Lerp(from.fieldOfView, to.fieldOfView, t)};
}

/// What drives the main camera, and the blend that is under way.
struct Direction {
  Ref<Camera> camera;
  Ref<VirtualCamera> live;
  View shown;
  View blendStart;
  float blendSecondsLeft = 0;
};

}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
  type.Field("priority", &VirtualCamera::priority)
      .Field("blendSeconds", &VirtualCamera::blendSeconds)
      .Field("follow", &VirtualCamera::follow)
      .Field("followOffset", &VirtualCamera::followOffset)
      .Field("followSeconds", &VirtualCamera::followSeconds);
  type.Field("fieldOfView", &VirtualCamera::fieldOfView).Range(1, 179);
}

Ref<VirtualCamera> VirtualCamera::GetLive() {
  VirtualCamera* live = Shared<Direction>().live.Get();
  if (live && !live->IsActiveAndEnabled()) live = nullptr;
  for (VirtualCamera* candidate : Roster<VirtualCamera>::GetMembers()) {
    // Only a strictly higher priority takes over, so the current one wins a tie. Without a current
    // one, the first enabled wins.
    if (!live || candidate->priority > live->priority) live = candidate;
  }
  return live;
}

void VirtualCamera::UpdateAll() {
  for (VirtualCamera* each : Roster<VirtualCamera>::GetMembers()) each->Follow();
  const Ref<VirtualCamera> live = GetLive();
  const Ref<Camera> camera = Camera::GetMain();
  if (!live || !camera) return;

  const Transform& pose = live->GetTransform();
  View view{pose.GetPosition(), pose.GetRotation(), live->fieldOfView};
  if (const auto noise = live->GetComponent<CameraNoise>(); noise && noise->IsEnabled()) {
    // Shakes the copied view and not the transform, so the noise does not pile up or disturb the
    // following.
    noise->Shake(view.position, view.rotation, Time::GetDelta());
  }

  Direction& direction = Shared<Direction>();
  if (direction.camera != camera) {
    // A new main camera jumps straight to the view, as no blend time is set.
    direction = {.camera = camera, .live = live};
  } else if (direction.live != live) {
    // Starts from what was shown last, so a change in the middle of a blend does not jump either.
    direction = {camera, live, {}, direction.shown, live->blendSeconds};
  }
  direction.blendSecondsLeft -= Time::GetDelta();
  if (direction.blendSecondsLeft > 0) {
    // The share of the old view, from 1 down to 0: with 0.3 of 0.6 seconds left it is 0.5.
    const float share = glm::smoothstep(0.0f, live->blendSeconds, direction.blendSecondsLeft);
    view = Mix(view, direction.blendStart, share);
  }

  direction.shown = view;
  camera->GetTransform().SetPosition(view.position);
  camera->GetTransform().SetRotation(view.rotation);
  camera->fieldOfView = view.fieldOfView;
}

void VirtualCamera::OnEnable() {
  _hasCaughtUp = false;
  Roster<VirtualCamera>::Add(*this);
}

void VirtualCamera::OnDisable() { Roster<VirtualCamera>::Remove(*this); }

void VirtualCamera::Follow() {
  if (!follow) return;
  Transform& transform = GetTransform();
  const Vec3 goal = follow->GetPosition() + followOffset;
  // The first move after being enabled goes straight to the goal. Later ones are damped, unless
  // `followSeconds` is 0.
  const bool isSmooth = std::exchange(_hasCaughtUp, true) && followSeconds > 0;
  transform.SetPosition(isSmooth ? SmoothDamp(transform.GetPosition(), goal, _velocity,
                                              followSeconds, Time::GetDelta())
                                 : goal);
}

void CameraNoise::Describe(TypeBuilder<CameraNoise>& type) {
  type.Field("amplitudeGain", &CameraNoise::amplitudeGain)
      .Field("frequencyGain", &CameraNoise::frequencyGain)
      .Field("distance", &CameraNoise::distance)
      .Field("degrees", &CameraNoise::degrees)
      .Field("hertz", &CameraNoise::hertz);
}

void CameraNoise::Shake(Vec3& position, Quat& rotation, float seconds) {
  if (amplitudeGain == 0) return;
  // Adding up the phase lets `frequencyGain` change without a jump in the noise. It stands still
  // while `amplitudeGain` is 0.
  _phase += seconds * hertz * frequencyGain;
  // Each channel runs along a line of its own, clear of the whole coordinates.
  const auto sample = [&](float channel) {
    // Stretches noise from 0 to 1 over -1 to 1, so that the shake goes both ways.
    return amplitudeGain * (2 * PerlinNoise(_phase, 7 * channel + 0.37f) - 1);
  };
  // Moves along the view's own right and up, so this has to come before the rotation changes.
  position += rotation * Vec3(sample(0), sample(1), 0) * distance;
  rotation *= FromEuler(Vec3(sample(2), sample(3), sample(4)) * degrees);
}

}  // namespace Runtime
