/*
 * Implements the saved counter and the list of things to save. Restoring, setting and adding all
 * pass through SetRuntimeValue, so each of them signals listeners.
 */
#include "game/kit/saving/Saveables.h"

#include <algorithm>

namespace Stackyard::DataAssets {

using namespace Runtime;

void SaveableSO::Describe(TypeBuilder<SaveableSO>& type) {
  type.Field("_guid", &SaveableSO::_guid);
}

void SaveableRuntimeIntVariable::Describe(TypeBuilder<SaveableRuntimeIntVariable>& type) {
  type.Base<SaveableSO>()
      .Field("_initialValue", &SaveableRuntimeIntVariable::_initialValue)
      .Field("_runtimeValue", &SaveableRuntimeIntVariable::_runtimeValue);
}

void SaveableRuntimeIntVariable::SetRuntimeValue(int value) {
  _runtimeValue = value;
  // Emitted after the store, so a listener that reads the variable sees the new value.
  ValueChanged.Emit(value);
}

void SaveableRuntimeIntVariable::Add(double amount) {
  // The sum is a double, so 2147483647 + 1 does not overflow before it is brought back to the int
  // maximum.
  SetRuntimeValue(SaturateToInt(_runtimeValue + amount));
}

void SaveablesList::Describe(TypeBuilder<SaveablesList>& type) {
  type.Field("_saveables", &SaveablesList::_saveables);
}

void SaveablesList::RemoveEmptyElements() {
  if (_saveables.empty()) return;
  const auto isEmpty = [](const Ref<SaveableSO>& saveable) { return !saveable; };
  // Starts at the second entry: empty, A, empty, B becomes empty, A, B. The early return above
  // keeps `begin() + 1` valid.
  _saveables.erase(std::remove_if(_saveables.begin() + 1, _saveables.end(), isEmpty),
                   _saveables.end());
}

}  // namespace Stackyard::DataAssets
