#pragma once

#include "game/kit/saving/Saveables.h"
#include "runtime/scene/Component.h"

namespace Runtime {
class Label;
}

namespace Stackyard {

/// Shows each new value of a variable while it is enabled.
class SaveableIntVariableMonitor : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<SaveableIntVariableMonitor>& type);

  /// Follows this variable from now on.
  void Initialize(Runtime::Ref<DataAssets::SaveableRuntimeIntVariable> intVariable);

 protected:
  void OnEnable() override { Listen(); }
  void OnDisable() override { _listening.Cancel(); }

 private:
  void Listen();

  Runtime::Ref<DataAssets::SaveableRuntimeIntVariable> _monitorVariable;
  Runtime::Ref<Runtime::Label> _monitorText;
  Runtime::Subscription _listening;
};

}  // namespace Stackyard
