#pragma once

#include "runtime/scene/Component.h"

namespace Kovenza::Casaloft::Engine {

/// The life cycle that the store's components share: they subscribe before their first frame.
class StoreComponent : public Runtime::Component {
 protected:
  StoreComponent() = default;

  void OnStart() override { RegisterEventHandlers(); }
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void RegisterEventHandlers() {}
  /// Only for what does not end with the component anyway.
  virtual void UnRegisterEventHandlers() {}
};

}  // namespace Kovenza::Casaloft::Engine
