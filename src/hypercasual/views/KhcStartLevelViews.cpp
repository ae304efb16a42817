/*
 * Runs the screens that come before a level and turns their triggers into a level start.
 * Auto-skip, a held mouse button and a clicked button all end in `StartLevel`, which hides the
 * screen and publishes `OnStart`. An `OnLoad` event brings the screen back through `Show`, unless
 * auto-skip is on.
 */
#include "hypercasual/views/KhcStartLevelViews.h"

#include "foundation/events/KovMessageBus.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/input/Input.h"

namespace Kovenza::HyperCasual::Engine::Views {

using Level::KhcLevelEvents;
using Reactive::Engine::KovMessageBus;

void KhcStartLevelViewBase::Describe(Runtime::TypeBuilder<KhcStartLevelViewBase>& type) {
  type.Base<KhcBaseView>()
      .Field("IsAutoSkipEnabled", &KhcStartLevelViewBase::_isAutoSkipEnabled)
      .Action("StartLevel", &KhcStartLevelViewBase::StartLevel);
}

void KhcStartLevelViewBase::Show() {
  if (!IsAutoSkipEnabled()) KhcBaseView::Show();
}

void KhcStartLevelViewBase::StartLevel() {
  Hide();
  KovMessageBus::Publish(KhcLevelEvents::OnStart{});
}

void KhcStartLevelViewBase::OnStart() {
  RegisterEventHandlers();
  if (IsAutoSkipEnabled()) StartLevel();
}

void KhcStartLevelViewBase::RegisterEventHandlers() {
  KovMessageBus::OnEvent<KhcLevelEvents::OnLoad>()
      .Subscribe<&KhcStartLevelViewBase::HandleOnLoadLevelEvent>(this);
}

void KhcStartLevelView::StartLevel() {
  // Set before the base call publishes, so that handlers of `OnStart` already read it as true. It
  // also keeps `OnFrame` from starting the level again on the following frames, while the button
  // is still held and the screen is fading out.
  _isInvokedStartLevel = true;
  KhcStartLevelViewBase::StartLevel();
}

void KhcStartLevelView::OnFrame() {
  if (!_isInvokedStartLevel && Runtime::Input::IsHeld(Runtime::MouseButton::Left)) StartLevel();
}

void KhcStartLevelButtonView::Describe(Runtime::TypeBuilder<KhcStartLevelButtonView>& type) {
  type.Base<KhcStartLevelViewBase>().Field("Button", &KhcStartLevelButtonView::Button);
}

void KhcStartLevelButtonView::RegisterEventHandlers() {
  // The base call subscribes to `OnLoad`; without it the screen would not return for a level
  // loaded later.
  KhcStartLevelViewBase::RegisterEventHandlers();
  if (Button) Button->Clicked.Subscribe<&KhcStartLevelButtonView::StartLevel>(this);
}

void KhcStartLevelButtonView::UnRegisterEventHandlers() {
  if (Button) Button->Clicked.Unsubscribe(this);
}

}  // namespace Kovenza::HyperCasual::Engine::Views
