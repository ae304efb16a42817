/*
 * Switches scene objects on and off: a tab's content follows its toggle, while SetActiveTab picks
 * which tab objects are active. Neither calls the other.
 */
#include "ui/views/KovTabsView.h"

#include "runtime/canvas/controls/Toggle.h"
#include "runtime/scene/SceneObject.h"

namespace Kovenza::Pebblerun::Engine::Presentation::View {

void KovTabView::Describe(Runtime::TypeBuilder<KovTabView>& type) {
  type.Field("Content", &KovTabView::Content).Field("Toggle", &KovTabView::Toggle);
}

void KovTabView::OnCreate() {
  Toggle->isOn.Subscribe(this, [this](bool isOn) { Content->GetSceneObject().SetActive(isOn); });
}

void KovTabsView::Describe(Runtime::TypeBuilder<KovTabsView>& type) {
  type.Field("Tabs", &KovTabsView::Tabs);
}

void KovTabsView::SetActiveTab(int index) {
  // An index outside the list, such as -1, deactivates them all.
  for (int i = 0; i < std::ssize(Tabs); ++i) Tabs[i]->GetSceneObject().SetActive(i == index);
}

}  // namespace Kovenza::Pebblerun::Engine::Presentation::View
