#include "config/assets/KovCustomAssetConfigBase.h"

#include "config/assets/KovCustomAssetConfigExt.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model {

void KovCustomAssetConfigBase::Initialize() {
  if (IsDefault()) return;
  if (_isRegisteredEventHandlers) UnRegisterEventHandlers();
  RegisterEventHandlers();
  _isRegisteredEventHandlers = true;
  KovInitializable::Initialize();
}

void KovCustomAssetConfigBase::RegisterEventHandlers() {
  for (const Runtime::Member& member : GetTypeInfo().members) {
    if (const auto* saved = member.FindAnnotation<SavedValue>()) saved->subscribe(*this);
  }
}

void KovCustomAssetConfigBase::OnValidate() {
  if (!IsDefault()) _validated.Emit(*this);
}

void KovCustomAssetConfigBase::OnDisable() {
  if (IsDefault() || !_isRegisteredEventHandlers) return;
  UnRegisterEventHandlers();
  _isRegisteredEventHandlers = false;
}

void KovCustomAssetConfigBase::HandleValueChanged() {
  Extensions::KovCustomAssetConfigExt::Save(*this);
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model
