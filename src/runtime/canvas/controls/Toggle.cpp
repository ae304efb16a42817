/*
 * Reacts to changes of `isOn` from whatever source, so the checkmark and the group follow both a
 * click and a value set by code.
 */
#include "runtime/canvas/controls/Toggle.h"

#include "runtime/scene/SceneObject.h"

namespace Runtime {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Control>()
      .Property(
          "isOn", [](const Toggle& toggle) { return toggle.isOn.Get(); },
          [](Toggle& toggle, bool value) { toggle.isOn.Set(value); }, Mark::Editable)
      .Field("checkmark", &Toggle::_checkmark);
}

void Toggle::OnCreate() { isOn.Subscribe<&Toggle::HandleChange>(this); }

// Inside a group the right side is true, so a click can only switch on.
void Toggle::OnClick() { isOn.Set(!isOn.Get() || GetComponentInParents<ToggleGroup>()); }

void Toggle::HandleChange() {
  if (_checkmark) _checkmark->SetActive(isOn.Get());
  const Ref<ToggleGroup> group = GetComponentInParents<ToggleGroup>(Inactive::Include);
  if (!group || !isOn.Get()) return;
  for (const Ref<Toggle>& other : group->GetComponentsInChildren<Toggle>(Inactive::Include)) {
    // The others' handlers return early because they are off, which ends the chain.
    if (other != this) other->isOn.Set(false);
  }
}

}  // namespace Runtime
