#pragma once

#include <limits>
#include <vector>

#include "foundation/extensions/KovSceneObjectExt.h"

namespace Kovenza::Engine::Extensions::KovComponentExt {

template <class T>
Runtime::Ref<T> AddComponent(const Runtime::Component& src) {
  return src.GetSceneObject().AddComponent<T>();
}

/// The `T` on the component's scene object, which is added when there is none.
template <class T>
Runtime::Ref<T> GetOrAddComponent(const Runtime::Component& src) {
  return KovSceneObjectExt::GetOrAddComponent<T>(src.GetSceneObject());
}

template <class T>
bool HasComponent(const Runtime::Component& src) {
  return KovSceneObjectExt::HasComponent<T>(src.GetSceneObject());
}

/// `component` receives the one found, or is emptied.
inline bool HasComponent(const Runtime::Component& src, const Runtime::TypeInfo& type,
                         Runtime::Ref<Runtime::Component>& component) {
  return KovSceneObjectExt::HasComponent(src.GetSceneObject(), type, component);
}

/// The live component nearest to a point; of several equally near, the first.
template <class T>
Runtime::Ref<T> GetClosest(const std::vector<Runtime::Ref<T>>& src, Runtime::Vec3 toPoint) {
  Runtime::Ref<T> closest;
  float best = std::numeric_limits<float>::infinity();
  for (const Runtime::Ref<T>& candidate : src) {
    if (!candidate) continue;
    const float squared = Runtime::SquaredLength(candidate->GetTransform().GetPosition() - toPoint);
    if (squared < best) {
      best = squared;
      closest = candidate;
    }
  }
  return closest;
}

/// The component of `list` nearest to `src`, which may be `src` itself.
template <class T>
Runtime::Ref<T> GetSoClosest(const Runtime::Component& src,
                             const std::vector<Runtime::Ref<T>>& list) {
  return GetClosest(list, src.GetTransform().GetPosition());
}

}  // namespace Kovenza::Engine::Extensions::KovComponentExt
