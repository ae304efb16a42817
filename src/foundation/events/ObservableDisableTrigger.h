#pragma once

#include "runtime/core/Signal.h"
#include "runtime/scene/Component.h"

namespace Kovenza::Reactive::Engine::Triggers {

/// Tells its subscribers each time it is disabled. Their subscriptions end when it is destroyed.
class ObservableDisableTrigger : public Runtime::Component {
 public:
  Runtime::Signal<>& OnDisableAsObservable() { return _disabled; }

 protected:
  void OnDisable() override { _disabled.Emit(); }

 private:
  Runtime::Signal<> _disabled;
};

}  // namespace Kovenza::Reactive::Engine::Triggers
