/*
 * Queues requests for scenes of the build list and carries them out in LoadPending, which replaces
 * or extends the open scenes and emits the signals. An unknown scene throws at the request, not
 * when it would load.
 */
#include "runtime/content/Scenes.h"

#include "runtime/content/Project.h"
#include "runtime/content/ResourceLibrary.h"
#include "runtime/core/Context.h"
#include "runtime/scene/World.h"

namespace Runtime {

Scenes& Scenes::Current() { return Shared<Scenes>(); }

std::vector<Scene> Scenes::GetBuildList() const {
  std::vector<Scene> list;
  for (const std::string& path : Project::Current().scenes) {
    list.push_back({static_cast<int>(list.size()), GetLastSegment(path), path});
  }
  return list;
}

void Scenes::Load(int buildIndex, LoadMode mode) {
  const std::vector<Scene> list = GetBuildList();
  if (buildIndex < 0 || buildIndex >= std::ssize(list)) {
    throw ArgumentError("The build list has no scene {}", buildIndex);
  }
  _pending.push_back({list[buildIndex], mode});
}

void Scenes::Load(std::string_view nameOrPath, LoadMode mode) {
  for (const Scene& scene : GetBuildList()) {
    // The first match wins, so of two scenes with the same last segment the name picks the earlier
    // one.
    if (scene.name == nameOrPath || scene.path == nameOrPath) return Load(scene.buildIndex, mode);
  }
  throw ArgumentError("The build list has no scene '{}'", nameOrPath);
}

void Scenes::LoadPending() {
  // The queue is taken whole, so a request made by a handler in here waits for the next call.
  for (const auto& [scene, mode] : std::exchange(_pending, {})) {
    if (mode == LoadMode::Single) {
      World::Current().DestroySceneObjects();
      for (const Scene& closed : std::exchange(_open, {})) Unloaded.Emit(closed);
      // Set after the Unloaded handlers, which still see the old scene, and before BuildScene, so
      // that new objects see theirs.
      _active = scene;
    }
    _open.push_back(scene);
    World::Current().Wake(ResourceLibrary::Current().BuildScene(scene.path));
    Loaded.Emit(scene, mode);
  }
}

}  // namespace Runtime
