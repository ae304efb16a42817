/*
 * Runs a component's operation, which is looked up by name at every call.
 */
#include "runtime/scene/Call.h"

namespace Runtime {

void Call::Describe(TypeBuilder<Call>& type) {
  type.Field("target", &Call::target).Field("action", &Call::action).Check(&Call::CheckAction);
}

void Call::Invoke() const {
  Component* component = target.Get();
  if (!component) return;
  RunGuarded(component, [&] {
    // Checking inside the guard reports an unknown action against the component and keeps
    // `FindAction` below from returning null.
    CheckAction();
    component->GetTypeInfo().FindAction(action)->invoke(*component);
  });
}

void Call::CheckAction() const {
  if (!target) throw Error("a call needs a target");
  const TypeInfo& type = target->GetTypeInfo();
  if (!type.FindAction(action)) throw Error("{} has no action '{}'", type.name, action);
}

}  // namespace Runtime
