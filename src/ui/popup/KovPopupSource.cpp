#include "ui/popup/KovPopupSource.h"

#include "runtime/scene/SceneObject.h"

namespace Kovenza::Engine::Popup {

Runtime::Ref<Runtime::Transform> KovPopupSource::GetValueTransform() const {
  if (const auto object = GetValueAs<Runtime::SceneObject>()) return object->GetTransform();
  if (const auto component = GetValueAs<Runtime::Component>()) return component->GetTransform();
  return nullptr;
}

}  // namespace Kovenza::Engine::Popup
