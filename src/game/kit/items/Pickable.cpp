/*
 * Describes an item's settings to content, remembers the scale it was created with, and resets the
 * item before its pool takes it back.
 */
#include "game/kit/items/Pickable.h"

#include "game/StoreConstants.h"
#include "game/kit/items/PickablePoolerSO.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/tween/Tweens.h"

namespace Stackyard::Pickables {

using namespace Runtime;

void PickableData::Describe(TypeBuilder<PickableData>& type) {
  type.Field("IsVisible", &PickableData::IsVisible).Field("SellValue", &PickableData::SellValue);
}

void Pickable::Describe(TypeBuilder<Pickable>& type) {
  type.Field("_pickableData", &Pickable::_pickableData);
}

void Pickable::OnCreate() {
  if (HasTag(StoreTags::Money)) Destroy(this);
  _defaultLocalScale = GetTransform().GetLocalScale();
}

void Pickable::ReleasePool() {
  ResetState();
  Pool->PutBackToPool(*this);
}

void Pickable::ResetState() {
  // An item may arrive here shrunk to almost nothing by DisappearSlowlyToPool, and would be just
  // as small when reused.
  GetTransform().SetLocalScale(_defaultLocalScale);
  Tweens::KillAll(GetTransform());
}

}  // namespace Stackyard::Pickables
