/*
 * Walks transform hierarchies, resets or turns transforms, and computes values from their
 * positions and scales. The walks are coroutines: they run only as far as the caller iterates and
 * look at the hierarchy anew at each step. The resets hand back the transform they were given,
 * which lets ResetTransform chain three of them. Visibility changes are passed on to the function
 * for scene objects.
 */
#include "foundation/extensions/KovTransformExt.h"

#include <algorithm>

namespace Kovenza::Engine::Extensions::KovTransformExt {

using Runtime::Generator;
using Runtime::Ref;
using Runtime::Transform;
using Runtime::Vec3;

// Takes the reference by value because the coroutine keeps using it after the call has returned.
Generator<Ref<Transform>> GetChildren(Ref<Transform> src, bool isAll) {
  // By index, since the hierarchy may change between two elements.
  for (int index = 0; index < src->GetChildCount(); ++index) {
    const Ref<Transform> child = src->GetChild(index);
    co_yield child;
    // The child is tested after the yield, since the caller may have destroyed it by the time the
    // walk resumes.
    if (!isAll || !child) continue;
    for (const Ref<Transform>& descendant : GetChildren(child)) co_yield descendant;
  }
}

Generator<Ref<Transform>> GetParents(Ref<Transform> src) {
  while ((src = src->GetParent())) co_yield src;
}

Transform& ResetLocalPosition(Transform& src) {
  src.SetLocalPosition({});
  return src;
}

Transform& ResetPosition(Transform& src) {
  src.SetPosition({});
  return src;
}

Transform& ResetLocalRotation(Transform& src) {
  src.SetLocalRotation({});
  return src;
}

Transform& ResetRotation(Transform& src) {
  src.SetRotation({});
  return src;
}

Transform& ResetLocalScale(Transform& src) {
  src.SetLocalScale(Vec3(1));
  return src;
}

Transform& ResetTransform(Transform& src) {
  return ResetLocalScale(ResetLocalRotation(ResetPosition(src)));
}

bool ChangeVisibilityByCondition(const Ref<Transform>& src, IKovVisibilityCondition condition,
                                 bool value, const Ref<Runtime::SceneObject>& reference) {
  return src && KovSceneObjectExt::ChangeVisibilityByCondition(src->GetSceneObject(), condition,
                                                               value, reference);
}

Ref<Transform> GetFirstParentHasDifferentLocalScale(Ref<Transform> src, Vec3 localScale) {
  while (src && Runtime::IsNearlyZero(src->GetLocalScale() - localScale)) src = src->GetParent();
  return src;
}

Vec3 GetCenterPosition(const std::vector<Ref<Transform>>& src) {
  Vec3 sum;
  for (const Ref<Transform>& transform : src) sum += transform->GetPosition();
  return sum / static_cast<float>(src.size());
}

// A scale of (2, 4, 0.5) gives (0.5, 0.25, 2); a component of 0 gives infinity.
Vec3 Invert(const Transform& src) { return 1.0f / src.GetLocalScale(); }

void LookAtY(Transform& src, Vec3 target, float damp) {
  const Vec3 direction = Runtime::Flattened(target - src.GetPosition());
  if (Runtime::IsNearlyZero(direction)) return;
  // Clamping keeps the turn from overshooting: a damp of 0.25 covers a quarter of the remaining
  // turn per call, and 3 acts as 1.
  src.SetRotation(Runtime::Slerp(src.GetRotation(), Runtime::LookRotation(direction),
                                 std::clamp(damp, 0.0f, 1.0f)));
}

}  // namespace Kovenza::Engine::Extensions::KovTransformExt
