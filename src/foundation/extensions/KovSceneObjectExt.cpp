/*
 * Looks up components by runtime type and switches the visibility of an object chosen by a
 * condition. The condition is first resolved to one target, and SetActive is called on that target
 * alone, so a missing object at either step ends in false with nothing changed.
 */
#include "foundation/extensions/KovSceneObjectExt.h"

namespace Kovenza::Engine::Extensions::KovSceneObjectExt {

using Runtime::Ref;
using Runtime::SceneObject;

namespace {

Ref<SceneObject> ChooseTarget(SceneObject& src, IKovVisibilityCondition condition,
                              const Ref<SceneObject>& reference) {
  switch (condition) {
    case IKovVisibilityCondition::Self:
      return src;
    case IKovVisibilityCondition::Parent:
      // A root object has no parent transform, so the result is empty and the caller reports
      // false.
      if (const auto parent = src.GetTransform().GetParent()) return parent->GetSceneObject();
      return nullptr;
    case IKovVisibilityCondition::Reference:
      return reference;
    default:
      return nullptr;
  }
}

}  // namespace

bool HasComponent(const SceneObject& src, const Runtime::TypeInfo& type,
                  Ref<Runtime::Component>& component) {
  component = src.GetComponent(type);
  return static_cast<bool>(component);
}

bool ChangeVisibilityByCondition(const Ref<SceneObject>& src, IKovVisibilityCondition condition,
                                 bool value, const Ref<SceneObject>& reference) {
  if (!src) return false;
  const Ref<SceneObject> target = ChooseTarget(*src, condition, reference);
  if (!target) return false;
  target->SetActive(value);
  // Means that a target was found, even if it already had the requested state.
  return true;
}

}  // namespace Kovenza::Engine::Extensions::KovSceneObjectExt
