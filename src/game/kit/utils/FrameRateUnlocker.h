#pragma once

#include "runtime/core/Time.h"
#include "runtime/scene/Component.h"

namespace Stackyard {

/// Sets the frame rate that the window aims for.
class FrameRateUnlocker : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<FrameRateUnlocker>& type) {
    type.Field("_targetFrameRate", &FrameRateUnlocker::_targetFrameRate);
  }

 protected:
  void OnCreate() override { Runtime::Time::SetTargetFrameRate(_targetFrameRate); }

 private:
  int _targetFrameRate = 60;
};

}  // namespace Stackyard
