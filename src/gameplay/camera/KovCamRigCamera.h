#pragma once

#include "gameplay/camera/KovCameraBase.h"

namespace Runtime {
class CameraNoise;
class VirtualCamera;
}  // namespace Runtime

namespace Kovenza::Engine::Rendering {

/// Makes the virtual camera beside it the live one while it is active, by way of its priority.
class KovCamRigCamera : public KovCameraBase {
 public:
  int GetPriority() const override;
  void Activate() override;
  void Deactivate() override;

  virtual Runtime::Ref<Runtime::VirtualCamera> GetCameraBase() const;

 private:
  mutable Runtime::Ref<Runtime::VirtualCamera> _cameraBase;
};

/// Also shakes, through the `CameraNoise` of its virtual camera.
class KovCamRigVibrationCamera : public KovCamRigCamera, public virtual IKovShake {
 public:
  void Shake(float amplitude, float frequency, float duration) override;
  void StartShake(float amplitude, float frequency) override { SetGains(amplitude, frequency); }
  void StopShake() override { SetGains(0, 0); }

  virtual Runtime::Ref<Runtime::VirtualCamera> GetVirtualCamera() const { return GetCameraBase(); }
  virtual Runtime::Ref<Runtime::CameraNoise> GetCamNoise();

 private:
  Runtime::Task<> ShakeFor(float amplitude, float frequency, float duration);
  void SetGains(float amplitude, float frequency);

  Runtime::Ref<Runtime::CameraNoise> _camNoise;
  Runtime::Routine _lastShakeRoutine;
};

}  // namespace Kovenza::Engine::Rendering
