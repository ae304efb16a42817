/*
 * Finds components by class through the world, and objects by name through their transforms.
 */
#include "runtime/scene/Find.h"

#include "runtime/scene/World.h"

namespace Runtime {

std::vector<Component*> Detail::FindComponents(bool (*isWanted)(Component&), Inactive inactive) {
  return World::Current().FindComponentsOfClasses(isWanted, inactive);
}

Ref<SceneObject> FindObject(std::string_view name, Inactive inactive) {
  // The full list is built first, so an early match saves little.
  for (const Ref<Transform>& transform : FindAll<Transform>(inactive)) {
    if (transform->GetSceneObject().GetName() == name) return transform->GetSceneObject();
  }
  return {};
}

}  // namespace Runtime
