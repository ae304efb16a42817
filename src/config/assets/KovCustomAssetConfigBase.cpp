/*
 * Ties the saved values of a config asset to its file: `Initialize` subscribes to them, and a
 * change then reaches `HandleValueChanged`, which saves the whole asset. Templates are left out of
 * this.
 */
#include "config/assets/KovCustomAssetConfigBase.h"

#include <algorithm>

#include "config/assets/KovCustomAssetConfigExt.h"
#include "runtime/core/Log.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model {

void KovCustomAssetConfigBase::Initialize() {
  if (IsDefault()) return;
  // Drops the earlier subscriptions first, since otherwise a repeated call would make one change
  // save several times.
  if (_isRegisteredEventHandlers) UnRegisterEventHandlers();
  RegisterEventHandlers();
  _isRegisteredEventHandlers = true;
  KovInitializable::Initialize();
}

void KovCustomAssetConfigBase::KeepSavedValuesInRange(const std::filesystem::path& file) {
  for (const Runtime::Member& member : GetTypeInfo().members) {
    const auto* saved = member.FindAnnotation<SavedValue>();
    // Values declared without a range carry an empty function here, and calling that would throw.
    if (saved && saved->keepInRange) saved->keepInRange(*this, file);
  }
}

// With a range of 0 to 10, a stored 12 becomes 10 and the result is false. `range.min` must not
// exceed `range.max`, as `std::clamp` requires.
bool KovCustomAssetConfigBase::KeepInRange(Runtime::Reactive<int>& value, SavedRange range,
                                           std::string_view name,
                                           const std::filesystem::path& file) {
  const int read = value.Get();
  const int kept = std::clamp(read, range.min, range.max);
  if (kept == read) return true;
  Runtime::Log::Warning("{}: {} {} is out of range, so it is {}", file.string(), name, read, kept);
  value.Set(kept);
  return false;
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
  // Clearing the flag lets a later `Initialize` subscribe afresh.
  _isRegisteredEventHandlers = false;
}

void KovCustomAssetConfigBase::HandleValueChanged() {
  Extensions::KovCustomAssetConfigExt::Save(*this);
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model
