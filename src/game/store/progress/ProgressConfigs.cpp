/*
 * Registers the values that the purse, the tutorial and the unlock zones keep as saved progress.
 * No range is given for them here, so any limit has to come from the code that sets them.
 */
#include "game/store/progress/ProgressConfigs.h"

namespace Kovenza::Casaloft::Engine {

void PresentationConfig::Describe(Runtime::TypeBuilder<PresentationConfig>& type) {
  Saved(type, "TotalMoney", &PresentationConfig::TotalMoney);
  Saved(type, "IncomeRate", &PresentationConfig::IncomeRate);
}

void TutorialConfig::Describe(Runtime::TypeBuilder<TutorialConfig>& type) {
  Saved(type, "TutorialIndex", &TutorialConfig::TutorialIndex);
}

void UnlockConfig::Describe(Runtime::TypeBuilder<UnlockConfig>& type) {
  Saved(type, "RequiredResource", &UnlockConfig::RequiredResource);
  Saved(type, "isUnlock", &UnlockConfig::isUnlock);
}

}  // namespace Kovenza::Casaloft::Engine
