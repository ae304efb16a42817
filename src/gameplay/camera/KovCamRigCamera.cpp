/*
 * Drives a virtual camera through its priority, set to 1 on activation and to 0 on deactivation.
 * `GetPriority` reads that same field, so the value set up on the virtual camera lasts only until
 * the first switch. A timed shake is a coroutine that sets the noise gains, waits, and puts them
 * back to 0.
 */
#include "gameplay/camera/KovCamRigCamera.h"

#include "runtime/core/FindOnce.h"
#include "runtime/graphics/VirtualCamera.h"

namespace Kovenza::Engine::Rendering {

int KovCamRigCamera::GetPriority() const { return GetCameraBase()->priority; }

void KovCamRigCamera::Activate() {
  KovCameraBase::Activate();
  GetCameraBase()->priority = HighPriority;
}

void KovCamRigCamera::Deactivate() {
  KovCameraBase::Deactivate();
  GetCameraBase()->priority = LowPriority;
}

Runtime::Ref<Runtime::VirtualCamera> KovCamRigCamera::GetCameraBase() const {
  return Runtime::FindOnce(_cameraBase, [this] { return GetComponent<Runtime::VirtualCamera>(); });
}

void KovCamRigVibrationCamera::Shake(float amplitude, float frequency, float duration) {
  // Stopped first, or its closing `SetGains(0, 0)` would cut the new shake short: a 2 second shake
  // begun 1 second into another such shake would end after 1.
  _lastShakeRoutine.Stop();
  _lastShakeRoutine = StartRoutine(ShakeFor(amplitude, frequency, duration));
}

Runtime::Ref<Runtime::CameraNoise> KovCamRigVibrationCamera::GetCamNoise() {
  return Runtime::FindOnce(
      _camNoise, [this] { return GetVirtualCamera()->GetComponent<Runtime::CameraNoise>(); });
}

Runtime::Task<> KovCamRigVibrationCamera::ShakeFor(float amplitude, float frequency,
                                                   float duration) {
  SetGains(amplitude, frequency);
  co_await Runtime::Seconds(duration);
  SetGains(0, 0);
}

void KovCamRigVibrationCamera::SetGains(float amplitude, float frequency) {
  Runtime::CameraNoise& noise = *GetCamNoise();
  noise.amplitudeGain = amplitude;
  noise.frequencyGain = frequency;
}

}  // namespace Kovenza::Engine::Rendering
