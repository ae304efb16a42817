/*
 * Registers the settings of the scene loaders by name; both concrete loaders build on the
 * description of their base.
 */
#include "gameplay/scene/KovSceneLoaders.h"

namespace Kovenza::Engine::SceneManagement {

void KovSceneLoaderBase::Describe(Runtime::TypeBuilder<KovSceneLoaderBase>& type) {
  // Load is virtual, so the action registered here reaches the override of the concrete loader.
  type.Field("Mode", &KovSceneLoaderBase::_mode).Action("Load", &KovSceneLoaderBase::Load);
}

void KovSceneLoaderByIndex::Describe(Runtime::TypeBuilder<KovSceneLoaderByIndex>& type) {
  type.Base<KovSceneLoaderBase>().Field("SceneBuildIndex",
                                        &KovSceneLoaderByIndex::_sceneBuildIndex);
}

void KovSceneLoaderByName::Describe(Runtime::TypeBuilder<KovSceneLoaderByName>& type) {
  type.Base<KovSceneLoaderBase>().Field("SceneName", &KovSceneLoaderByName::_sceneName);
}

}  // namespace Kovenza::Engine::SceneManagement
