#pragma once

#include "runtime/canvas/controls/Control.h"
#include "runtime/core/Reactive.h"

namespace Runtime {

/// Of the toggles below it at most one is on, and a click does not turn that one off.
class ToggleGroup : public Component {};

/// A switch that a click flips.
class Toggle : public Control {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  Reactive<bool> isOn;

 protected:
  void OnCreate() override;
  void OnClick() override;

 private:
  void HandleChange();

  Ref<SceneObject> _checkmark;  ///< Active while the toggle is on.
};

}  // namespace Runtime
