#include "ui/menu/KovOpenMenuParent.h"

#include "foundation/events/KovMessageBus.h"
#include "runtime/core/FindOnce.h"
#include "ui/menu/KovMenuManager.h"

namespace Kovenza::Engine::Presentation::View::Menu {

using Events::KovMenuEvents;
using Reactive::Engine::KovMessageBus;

Runtime::Ref<IKovMenuManager> KovOpenMenuParent::GetMenuManager() {
  return Runtime::FindOnce(_menuManager, [] { return KovMenuManager::GetInstance(); });
}

void KovOpenMenuParent::RegisterEventHandlers() {
  UpdateParent();
  KovMessageBus::OnEvent<KovMenuEvents::OnShow>().Subscribe<&KovOpenMenuParent::HandleOnShow>(this);
  KovMessageBus::OnEvent<KovMenuEvents::OnHide>().Subscribe<&KovOpenMenuParent::HandleOnHide>(this);
}

void KovOpenMenuParent::UpdateParent() {
  const auto menu = GetMenuManager()->GetRootMenu().As<Runtime::Component>();
  if (menu && GetTransform().GetParent() != &menu->GetTransform()) {
    GetTransform().SetParent(menu->GetTransform());
  }
}

}  // namespace Kovenza::Engine::Presentation::View::Menu
