#include "gameplay/camera/KovCamRigCamera.h"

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
  if (!_cameraBase) _cameraBase = GetComponent<Runtime::VirtualCamera>();
  return _cameraBase;
}

void KovCamRigVibrationCamera::Shake(float amplitude, float frequency, float duration) {
  _lastShakeRoutine.Stop();
  _lastShakeRoutine = StartRoutine(ShakeFor(amplitude, frequency, duration));
}

Runtime::Ref<Runtime::CameraNoise> KovCamRigVibrationCamera::GetCamNoise() {
  if (!_camNoise) _camNoise = GetVirtualCamera()->GetComponent<Runtime::CameraNoise>();
  return _camNoise;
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
