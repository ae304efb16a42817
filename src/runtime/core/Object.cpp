#include "runtime/core/Object.h"

#include "runtime/core/Error.h"
#include "runtime/core/Ref.h"

namespace Runtime {

Object::Object() : _lifetime(new Detail::Anchor{.object = this}) {}

Object::~Object() { Expire(); }

void AnyRef::DeleteTarget() {
  // Gone for every handle from here on, while its destructors run.
  Object* target = std::exchange(_target._anchor->object, nullptr);
  ++Object::_expiries;
  delete target;
}

void AnyRef::FailEmpty() const {
  throw Error("Used a reference that {}", _target.HasEnded() ? "was destroyed" : "is not set");
}

}  // namespace Runtime
