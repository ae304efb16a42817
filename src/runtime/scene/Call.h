#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {

/// An operation of a component, chosen in content: `{"target": "Panel:Shop", "action": "Buy"}`.
/// The component's class offers it with `TypeBuilder::Action`.
struct Call {
  static void Describe(TypeBuilder<Call>& type);

  /// Does nothing once the target is gone. An error is logged.
  void Invoke() const;

  Ref<Component> target;
  std::string action;

 private:
  void CheckAction() const;
};

}  // namespace Runtime
