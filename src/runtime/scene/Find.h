#pragma once

#include "runtime/scene/SceneObject.h"

/// Searches through all loaded scenes. Results come in the order of creation.
namespace Runtime {

namespace Detail {
std::vector<Component*> FindComponents(bool (*isWanted)(Component&), Inactive inactive);
}

/// Every component that is a `T`, enabled or not. The cost grows with the number of matches and of
/// component classes, not with the size of the scene.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
  const auto isWanted = [](Component& component) {
    return Detail::CastComponent<T>(component) != nullptr;
  };
  std::vector<Ref<T>> found;
  for (Component* component : Detail::FindComponents(isWanted, inactive)) {
    found.emplace_back(Detail::CastComponent<T>(*component));
  }
  return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
  const std::vector<Ref<T>> found = FindAll<T>(inactive);
  return found.empty() ? nullptr : found.front();
}

/// The first object of this name. It looks at every object: keep the result.
Ref<SceneObject> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

}  // namespace Runtime
