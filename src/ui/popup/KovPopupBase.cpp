#include "ui/popup/KovPopupBase.h"

#include "runtime/core/FindOnce.h"
#include "ui/popup/KovPopupManager.h"

namespace Kovenza::Engine::Popup {

void KovPopupBase::SetSource(std::shared_ptr<IKovPopupSource> source) {
  _source = source ? std::move(source) : std::make_shared<KovPopupSource>();
}

void KovPopupBase::Hide() {
  // Without a manager there is nothing to leave, and one made now could outlive a closing scene.
  Runtime::FindOnce(_manager,
                    [] { return Runtime::FindFirst<KovPopupManager>(Runtime::Inactive::Include); });
  if (_manager) _manager->Remove(this);
  SetVisible(false);
}

void KovPopupBase::Show() {
  Runtime::FindOnce(_manager, [] { return KovPopupManager::GetInstance(); })->GetOrAdd(this);
  SetVisible(true);
}

}  // namespace Kovenza::Engine::Popup
