/*
 * Routes the gizmo pass that the two flags select to the subclass's OnGizmos. The two conditions
 * exclude each other, so an object that receives both passes is still drawn only once.
 */
#include "foundation/gizmos/KovGizmosDrawerBase.h"

namespace Kovenza::Engine::Gizmos {

void KovGizmosDrawerBase::Describe(Runtime::TypeBuilder<KovGizmosDrawerBase>& type) {
  type.Field("isDrawGizmos", &KovGizmosDrawerBase::IsDrawGizmos)
      .Field("isDrawGizmosWhenSelected", &KovGizmosDrawerBase::IsDrawGizmosWhenSelected);
}

void KovGizmosDrawerBase::OnDrawGizmos() {
  if (IsDrawGizmos && !IsDrawGizmosWhenSelected) OnGizmos();
}

void KovGizmosDrawerBase::OnDrawGizmosSelected() {
  if (IsDrawGizmos && IsDrawGizmosWhenSelected) OnGizmos();
}

}  // namespace Kovenza::Engine::Gizmos
