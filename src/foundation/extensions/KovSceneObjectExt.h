#pragma once

#include "runtime/scene/SceneObject.h"

namespace Kovenza::Engine {

/// Which object `ChangeVisibilityByCondition` switches.
enum class IKovVisibilityCondition { None, Self, Parent, Reference };

}  // namespace Kovenza::Engine

namespace Kovenza::Engine::Extensions::KovSceneObjectExt {

template <class T>
Runtime::Ref<T> GetOrAddComponent(Runtime::SceneObject& src) {
  const Runtime::Ref<T> found = src.GetComponent<T>();
  return found ? found : src.AddComponent<T>();
}

template <class T>
bool HasComponent(const Runtime::SceneObject& src) {
  return static_cast<bool>(src.GetComponent<T>());
}

/// `component` receives the one found, or is emptied.
bool HasComponent(const Runtime::SceneObject& src, const Runtime::TypeInfo& type,
                  Runtime::Ref<Runtime::Component>& component);

/// The first `T` on the object or its active descendants, else on its active ancestors, else a new
/// one on the object.
template <class T>
Runtime::Ref<T> GetComponentAtAnyCost(Runtime::SceneObject& src) {
  if (Runtime::Ref<T> below = src.GetComponentInChildren<T>()) return below;
  if (Runtime::Ref<T> above = src.GetComponentInParents<T>()) return above;
  return src.AddComponent<T>();
}

/// Switches `src`, its parent or `reference` on or off. False when there is no such object.
bool ChangeVisibilityByCondition(const Runtime::Ref<Runtime::SceneObject>& src,
                                 IKovVisibilityCondition condition, bool value,
                                 const Runtime::Ref<Runtime::SceneObject>& reference = {});

}  // namespace Kovenza::Engine::Extensions::KovSceneObjectExt
