/*
 * Lists the UI framework's interfaces, views, menu, popup and swipe types for the runtime's type
 * registry. The config layer is registered first, then the types are added in groups to one module
 * named "UI". A new UI type that the registry should know belongs in one of these lists.
 */
#include "ui/UIModule.h"

#include "config/ConfigModule.h"
#include "runtime/reflection/TypeRegistry.h"
#include "ui/menu/KovMenuManager.h"
#include "ui/menu/KovOpenMenuParent.h"
#include "ui/menu/settings/KovGameSettingsMenuView.h"
#include "ui/popup/KovPopupManager.h"
#include "ui/popup/KovPopupSourceFollower.h"
#include "ui/swipe/KovDirectionalSwipeDetector.h"
#include "ui/swipe/KovSwipeDetector.h"
#include "ui/views/KovAreaBase.h"
#include "ui/views/KovBootView.h"
#include "ui/views/KovFlexibleGridLayoutGroupView.h"
#include "ui/views/KovImagePercentView.h"
#include "ui/views/KovTabsView.h"

namespace Kovenza {

void RegisterUI(Runtime::TypeRegistry& registry) {
  RegisterConfig(registry);
  Runtime::Module* module = registry.AddModule("UI");
  // `AddModule` may give no module, and then none of the types below are added. `RegisterConfig`
  // has already run by then, so it runs on every call.
  if (!module) return;

  using namespace Engine::Popup;
  using namespace Engine::Presentation::View;
  using namespace Engine::Presentation::View::Menu;
  using namespace Engine::Presentation::View::Menu::Game;
  using namespace Engine::Presentation::View::Menu::Game::Settings;
  using namespace Pebblerun::Engine::Presentation::View;
  module
      ->Add<IKovBaseView, KovBaseView, KovBootView, KovButtonViewBase, KovImagePercentView,
            KovTabsView, KovTabView, KovFlexibleGridLayoutGroupView, Engine::Model::KovAreaBase>();
  module->Add<IKovMenuManager, IKovMenuView, IKovPlaceholderMenuView, IKovGameplayMenuView,
              KovMenuManager, KovPlaceholderMenuView, KovGameplayMenuView, KovOpenMenuParent>();
  module->Add<KovGameSettingsMenuView, KovGameSettingsMenuItemButtonView,
              KovGameSettingsMenuButtonView>();
  module->Add<IKovPopup, IKovPopupSource, IKovPopupManager, IKovPopupSourceFollower, KovPopupBase,
              KovPopupManager, KovPopupSourceFollower>();
  // Two different classes share this name, so each is written with its namespace to tell them
  // apart.
  module->Add<Engine::KovSwipeDetector, Engine::Input::KovSwipeDetector>();
}

}  // namespace Kovenza
