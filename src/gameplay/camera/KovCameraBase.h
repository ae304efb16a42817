#pragma once

#include "runtime/scene/Component.h"

namespace Kovenza::Engine {

class IKovActivate {
 public:
  virtual ~IKovActivate() = default;

  virtual bool IsActive() const = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
};

}  // namespace Kovenza::Engine

namespace Kovenza::Engine::Rendering {

class IKovCamera : public virtual IKovActivate {
 public:
  /// The camera with the highest starts as the active one.
  virtual int GetPriority() const = 0;
};

/// Amplitude and frequency multiply the noise that is set up on the camera.
class IKovShake {
 public:
  virtual ~IKovShake() = default;

  /// For `duration` seconds of game time, replacing any such shake that is under way.
  virtual void Shake(float amplitude, float frequency, float duration) = 0;
  virtual void StartShake(float amplitude, float frequency) = 0;
  virtual void StopShake() = 0;
};

/// A camera that `KovCameraManager` can switch to.
class KovCameraBase : public Runtime::Component, public virtual IKovCamera {
 public:
  static constexpr int HighPriority = 1;
  static constexpr int LowPriority = 0;

  bool IsActive() const override { return _isActive; }
  int GetPriority() const override { return _priority; }

  void Activate() override { SetActive(true); }
  void Deactivate() override { SetActive(false); }

 protected:
  KovCameraBase() = default;

  virtual void SetActive(bool isActive) { _isActive = isActive; }
  virtual void SetPriority(int priority) { _priority = priority; }

 private:
  bool _isActive = false;
  int _priority = 1;
};

}  // namespace Kovenza::Engine::Rendering
