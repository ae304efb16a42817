/*
 * Guards immediate destruction: an object is first classified as shared content or not, and
 * content is refused unless the caller allows it.
 */
#include "foundation/extensions/KovObjectExt.h"

#include "runtime/scene/Asset.h"

namespace Kovenza::Engine::Extensions::KovObjectExt {

namespace {

bool IsContent(const Runtime::Ref<Runtime::Object>& object) {
  // An asset with an id of 0 does not count as content, so it can be destroyed without permission.
  if (const auto asset = object.As<Runtime::Asset>()) return asset->GetAssetId() != 0;
  if (const auto component = object.As<Runtime::Component>()) {
    // A component is judged by the object that holds it.
    return component->GetSceneObject().IsTemplate();
  }
  const auto sceneObject = object.As<Runtime::SceneObject>();
  return sceneObject && sceneObject->IsTemplate();
}

}  // namespace

void DestroyImmediate(const Runtime::Ref<Runtime::Object>& src, bool allowDestroyingAssets) {
  if (!allowDestroyingAssets && IsContent(src)) {
    throw Runtime::ArgumentError("{} is shared content and may not be destroyed",
                                 src->GetDebugName());
  }
  Runtime::DestroyImmediately(src);
}

}  // namespace Kovenza::Engine::Extensions::KovObjectExt
