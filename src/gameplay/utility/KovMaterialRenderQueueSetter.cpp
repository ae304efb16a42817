/*
 * Writes one render queue number into the materials of an object's own renderer and of those its
 * search through the children finds. SetValue stores a number and applies it, OnStart applies the
 * stored one, and both end in UpdateValue.
 */
#include "gameplay/utility/KovMaterialRenderQueueSetter.h"

#include "runtime/graphics/Material.h"
#include "runtime/graphics/Renderer.h"

namespace Kovenza::Engine {

void KovMaterialRenderQueueSetter::Describe(
    Runtime::TypeBuilder<KovMaterialRenderQueueSetter>& type) {
  type.Field("Value", &KovMaterialRenderQueueSetter::_value)
      .Field("isIncludeSelf", &KovMaterialRenderQueueSetter::_isIncludeSelf)
      .Field("isIncludeChildren", &KovMaterialRenderQueueSetter::_isIncludeChildren)
      .Field("isIncludeChildrenInactiveRenderers",
             &KovMaterialRenderQueueSetter::_isIncludeChildrenInactiveRenderers);
}

void KovMaterialRenderQueueSetter::SetValue(int value) {
  _value = value;
  UpdateValue(value);
}

// Leaves _value alone, so a direct call does not change what GetValue returns.
void KovMaterialRenderQueueSetter::UpdateValue(int value) {
  const auto own = GetComponent<Runtime::Renderer>();
  // An object without a renderer is passed over, so the component can sit on a bare parent.
  if (_isIncludeSelf && own) own->GetMaterial()->SetRenderQueue(value);
  if (!_isIncludeChildren) return;
  const auto inactive =
      _isIncludeChildrenInactiveRenderers ? Runtime::Inactive::Include : Runtime::Inactive::Skip;
  for (const auto& renderer : GetComponentsInChildren<Runtime::Renderer>(inactive)) {
    renderer->GetMaterial()->SetRenderQueue(value);
  }
}

}  // namespace Kovenza::Engine
