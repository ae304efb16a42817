/*
 * Writes a counter's value into a label whenever the counter signals. Enabling and a change of
 * variable both go through Listen, which holds one subscription at a time.
 */
#include "game/kit/saving/SaveableIntVariableMonitor.h"

#include "runtime/canvas/Label.h"

namespace Stackyard {

using namespace Runtime;

void SaveableIntVariableMonitor::Describe(TypeBuilder<SaveableIntVariableMonitor>& type) {
  type.Field("_monitorVariable", &SaveableIntVariableMonitor::_monitorVariable)
      .Field("_monitorText", &SaveableIntVariableMonitor::_monitorText);
}

void SaveableIntVariableMonitor::Initialize(
    Ref<DataAssets::SaveableRuntimeIntVariable> intVariable) {
  _monitorVariable = std::move(intVariable);
  // An inactive monitor only stores the variable; OnEnable subscribes to it later.
  if (IsActiveAndEnabled()) Listen();
}

void SaveableIntVariableMonitor::Listen() {
  // Comes before the null check, so that setting no variable also ends the old subscription.
  _listening.Cancel();
  if (!_monitorVariable) return;
  _listening = _monitorVariable->ValueChanged.Subscribe(
      this, [this](int value) { _monitorText->text = std::to_string(value); });
}

}  // namespace Stackyard
