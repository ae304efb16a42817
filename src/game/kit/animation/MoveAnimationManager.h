#pragma once

#include "runtime/core/Signal.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class Animator;
}

namespace Stackyard {

/// Sets an animator's "Move" to 1 when a walker starts and to 0 when it stops.
class MoveAnimationManager : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<MoveAnimationManager>& type);

 protected:
  MoveAnimationManager() = default;

  void Follow(Runtime::Signal<>& started, Runtime::Signal<>& stopped);

 private:
  Runtime::Ref<Runtime::Animator> _animator;
};

}  // namespace Stackyard
