/*
 * Creates the menus from their templates and moves between them with a stack whose last element is
 * the current menu. Showing a menu pushes it and hiding pops it, each by switching scene objects
 * on or off. Events are published last, so a subscriber that asks for the root menu sees the new
 * one. Activating the menu that is already on top publishes nothing.
 */
#include "ui/menu/KovMenuManager.h"

#include "foundation/events/KovMessageBus.h"
#include "foundation/extensions/KovGUISkinExt.h"
#include "runtime/content/Resources.h"
#include "runtime/core/Log.h"
#include "ui/menu/KovMenuEvents.h"

namespace Kovenza::Engine::Presentation::View::Menu {
namespace {

using Events::KovMenuEvents;
using Reactive::Engine::KovMessageBus;

constexpr std::string_view TemplateFolder = "Templates/Menu/";
constexpr int GizmoFontPixels = 25;

/// A menu that was destroyed while on the stack is passed over.
void SetMenuActive(const Runtime::Ref<IKovMenuView>& menu, bool isActive) {
  if (menu) menu.As<Runtime::Component>()->GetSceneObject().SetActive(isActive);
}

}  // namespace

Runtime::Ref<IKovMenuView> KovMenuManagerComponent::GetRootMenu() const {
  return _menuStack.empty() ? nullptr : _menuStack.back();
}

void KovMenuManagerComponent::Hide(bool isShowInitialMenu) {
  if (_menuStack.empty()) return;
  const Runtime::Ref<IKovMenuView> hidden = _menuStack.back();
  // The menu leaves the stack before it is deactivated, so callbacks that run on deactivation
  // already find the next menu on top.
  _menuStack.pop_back();
  SetMenuActive(hidden, false);

  if (_menuStack.empty() || isShowInitialMenu) {
    // This path publishes no `OnHide`. With A as the initial menu, a stack of A, B, C becomes A,
    // B, A and `OnShow` follows; a stack of A, B becomes A, which is only activated. Without an
    // initial menu, `Show` returns on the empty reference.
    Show(_initialMenu);
    return;
  }
  SetMenuActive(GetRootMenu(), true);
  KovMessageBus::Publish(KovMenuEvents::OnHide{.Menu = GetRootMenu()});
}

void KovMenuManagerComponent::HideAll() {
  // A copy, since a menu's own callbacks may change the stack.
  for (const Runtime::Ref<IKovMenuView>& menu : std::vector(_menuStack)) SetMenuActive(menu, false);
}

void KovMenuManagerComponent::Show(const Runtime::Ref<IKovMenuView>& menu, bool isHideAllMenu) {
  if (!menu) return;
  if (menu == GetRootMenu()) {
    SetMenuActive(menu, true);
    return;
  }
  // The stack may already hold `menu` further down, so hiding has to come before activating, or it
  // would switch the new menu off again.
  if (isHideAllMenu) HideAll();
  SetMenuActive(menu, true);
  _menuStack.push_back(menu);
  KovMessageBus::Publish(KovMenuEvents::OnShow{.Menu = menu});
}

void KovMenuManagerComponent::OnCreate() {
  for (const auto& menuTemplate :
       Runtime::Resources::LoadAll<Runtime::SceneObject>(TemplateFolder)) {
    AddMenu(menuTemplate);
  }
}

void KovMenuManagerComponent::AddMenu(const Runtime::Ref<Runtime::SceneObject>& menuTemplate) {
  // The template itself is checked, so one without a menu view is logged and skipped before any
  // object is made from it.
  if (!menuTemplate->GetComponent<IKovMenuView>()) {
    Runtime::Log::Error(*this, "The menu template '{}' has no menu view", menuTemplate->GetName());
    return;
  }
  const auto object = Runtime::Instantiate(menuTemplate, {.parent = GetTransform()});
  const auto menu = object->GetComponent<IKovMenuView>();
  // The first template marked as initial wins. Later ones with the same mark are deactivated like
  // any other menu.
  if (!_initialMenu && menu->IsInitial()) {
    menu->Show();
    _initialMenu = menu;
  } else {
    object->SetActive(false);
  }
}

void KovMenuManagerComponent::OnDrawGizmos() {
  for (int i = 0; i < std::ssize(_menuStack); ++i) {
    // Counts from the top, so index 0 is the current menu. The text offset grows by 25 for each
    // index: 0, 25, 50. A destroyed menu is left out, but its index and its gap remain.
    const auto menu = _menuStack.rbegin()[i].As<Runtime::Component>();
    if (!menu) continue;
    Extensions::KovGUISkinExt::DrawText(
        fmt::format("Index: {0} Name: {1}", i, menu->GetSceneObject().GetName()),
        GetTransform().GetPosition(), Runtime::Colors::White, GizmoFontPixels,
        static_cast<float>(GizmoFontPixels * i));
  }
}

}  // namespace Kovenza::Engine::Presentation::View::Menu
