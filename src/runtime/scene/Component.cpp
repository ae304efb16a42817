/*
 * Passes a component's switch and its routines on to the world and the scheduler.
 */
#include "runtime/scene/Component.h"

#include "runtime/async/Scheduler.h"
#include "runtime/core/Context.h"
#include "runtime/scene/World.h"

namespace Runtime {

void Component::Describe(TypeBuilder<Component>& type) {
  type.Field("enabled", &Component::_isEnabled);
}

bool Component::HasTag(std::string_view tag) const { return _object->HasTag(tag); }

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  // Before creation only the flag is stored.
  if (_isCreated) World::Current().UpdateActivity(*this);
}

Routine Component::StartRoutine(Task<> task) {
  // The caller gets an empty `Routine`, and the task is dropped.
  if (!_object->IsActive()) return {};
  return Scheduler::Current().Start(this, std::move(task), &_object->_deactivations);
}

std::string Component::GetDebugName() const {
  // A `Till` on "Shop/Counter" gives "Shop/Counter:Till".
  return fmt::format("{}:{}", _object->GetDebugName(), GetTypeInfo().name);
}

}  // namespace Runtime
