/*
 * Describes a switch by its one value, handed to `Saved` under the name "IsEnabled".
 */
#include "config/assets/KovSwitchConfigs.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model {

void KovSwitchConfigBase::Describe(Runtime::TypeBuilder<KovSwitchConfigBase>& type) {
  Saved(type, "IsEnabled", &KovSwitchConfigBase::IsEnabled);
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Model
