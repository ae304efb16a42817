/*
 * Copies `TotalMoney` into the HUD label when the component is created or enabled, and again
 * whenever the value changes.
 */
#include "game/store/money/UIManager.h"

#include "game/store/progress/ConfigPaths.h"
#include "game/store/progress/ProgressConfigs.h"
#include "runtime/canvas/Label.h"
#include "runtime/core/FindOnce.h"

namespace Kovenza::Casaloft::Engine {

void UIManager::Describe(Runtime::TypeBuilder<UIManager>& type) {
  type.Field("MoneyText", &UIManager::MoneyText)
      .Field("presentationConfig", &UIManager::presentationConfig);
}

PresentationConfig& UIManager::GetPresentationConfig() {
  return *Runtime::FindOnce(
      presentationConfig, [] { return LoadConfig<PresentationConfig>(ConfigPaths::Presentation); });
}

void UIManager::UpdateMoney() {
  MoneyText->text = std::to_string(GetPresentationConfig().TotalMoney.Get());
}

// The subscription covers later changes, while the calls in `OnCreate` and `OnEnable` fill the
// label before the first one.
void UIManager::RegisterEventHandlers() {
  GetPresentationConfig().TotalMoney.Subscribe<&UIManager::UpdateMoney>(this);
}

}  // namespace Kovenza::Casaloft::Engine
