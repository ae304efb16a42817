/*
 * Connects store events and button clicks to two panels and to the links they open. Both panels
 * subscribe when they are created and then hide, so from there on an event on the message bus
 * brings them up. The update view serves one offer and destroys itself, while the rate-us panel
 * only hides and can be shown again. The small buttons subscribe when they start; one publishes
 * the event that shows the rate-us panel, and the other two open a link after a pulse.
 */
#include "services/store/KovStoreViews.h"

#include "foundation/effects/KovPunchScale.h"
#include "foundation/events/KovMessageBus.h"
#include "runtime/async/Timers.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/content/Project.h"
#include "runtime/core/FindOnce.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/web/Web.h"
#include "services/store/KovStoreLinks.h"

namespace Kovenza::Engine::Presentation::View {
namespace {

using Engine::Web::Api::Store::KovStoreLinks::GetAppPage;
using Reactive::Engine::KovMessageBus;
using namespace Engine::Web::API::Store::Events;
using namespace Kovenza::Store::Events;

/// Adds `Handler` of `owner` to the clicks of `button`, when there is a button.
template <auto Handler, class Owner>
void OnClick(Runtime::SubscriptionBag& bag, const Runtime::Ref<Runtime::Button>& button,
             Owner* owner) {
  // A panel may lack either button: it then does without that click, where an unchecked empty
  // reference would be followed here.
  if (button) bag.Add(button->Clicked.Subscribe<Handler>(owner));
}

}  // namespace

namespace Web::Api::Store {

void KovUpdateAppVersionView::Describe(Runtime::TypeBuilder<KovUpdateAppVersionView>& type) {
  type.Base<KovBaseView>()
      .Field("AppleAppId", &KovUpdateAppVersionView::AppleAppId)
      .Field("CancelButton", &KovUpdateAppVersionView::CancelButton)
      .Field("OkButton", &KovUpdateAppVersionView::OkButton);
}

// The first read while unset stores the running app's id. An update event that comes later still
// replaces it, since the setter overwrites any stored value.
const std::string& KovUpdateAppVersionView::GetApplicationIdentifier() const {
  return *Runtime::FindOnce(_applicationIdentifier,
                            [] { return Runtime::Project::Current().identifier; });
}

void KovUpdateAppVersionView::SetApplicationIdentifier(
    std::optional<std::string> applicationIdentifier) {
  if (applicationIdentifier) _applicationIdentifier = std::move(applicationIdentifier);
}

void KovUpdateAppVersionView::Destroy() { Runtime::Destroy(GetSceneObject()); }

void KovUpdateAppVersionView::OnCreate() {
  RegisterEventHandlers();
  HideInstantly();
  // The removal belongs to the view, so it never comes after the view is gone.
  Runtime::After<&KovUpdateAppVersionView::Destroy>(this, LifeSeconds);
}

void KovUpdateAppVersionView::RegisterEventHandlers() {
  KovMessageBus::OnEvent<KovStoreAppVersionEvents::OnLatest>()
      .Subscribe<&KovUpdateAppVersionView::HandleOnVersionLatestEvent>(this);
  KovMessageBus::OnEvent<KovStoreAppVersionEvents::OnUpdate>()
      .Subscribe<&KovUpdateAppVersionView::HandleOnVersionUpdateEvent>(this);
  OnClick<&KovUpdateAppVersionView::HandleOnCancelButtonClick>(_clicks, CancelButton, this);
  OnClick<&KovUpdateAppVersionView::HandleOnOkButtonClick>(_clicks, OkButton, this);
}

// The bag holds the clicks of both buttons, so clearing it drops them together. `OnDestroy` comes
// through here, which keeps a button that outlives the view from calling into it.
void KovUpdateAppVersionView::UnRegisterEventHandlers() { _clicks.Clear(); }

void KovUpdateAppVersionView::HandleOnCancelButtonClick() { Destroy(); }

void KovUpdateAppVersionView::HandleOnOkButtonClick() {
  // The link is built from the id that this view stores, so it is opened before the view is
  // destroyed.
  Runtime::Web::OpenLink(GetAppPage(GetApplicationIdentifier()));
  Destroy();
}

void KovUpdateAppVersionView::HandleOnVersionLatestEvent(KovStoreAppVersionEvents::OnLatest&) {
  Destroy();
}

void KovUpdateAppVersionView::HandleOnVersionUpdateEvent(
    KovStoreAppVersionEvents::OnUpdate& event) {
  // The id is copied out of the event, because OK may be clicked long after the event is gone. An
  // event whose id was never set gives the running app's id here.
  SetApplicationIdentifier(event.GetApplicationIdentifier());
  // Showing does not restart the timer from `OnCreate`: an offer that arrives 4 seconds after
  // creation stays for 1 more second at most.
  Show();
}

}  // namespace Web::Api::Store

namespace Store {

void KovStoreRateUsPanelView::Describe(Runtime::TypeBuilder<KovStoreRateUsPanelView>& type) {
  type.Base<KovBaseView>()
      .Field("AppleAppId", &KovStoreRateUsPanelView::AppleAppId)
      .Field("CancelButton", &KovStoreRateUsPanelView::CancelButton)
      .Field("OkButton", &KovStoreRateUsPanelView::OkButton);
}

void KovStoreRateUsPanelView::OnCreate() {
  RegisterEventHandlers();
  HideInstantly();
}

void KovStoreRateUsPanelView::RegisterEventHandlers() {
  KovMessageBus::OnEvent<KovStoreEvents::OnOpenRateUs>()
      .Subscribe<&KovStoreRateUsPanelView::HandleOnOpenRateUs>(this);
  OnClick<&KovStoreRateUsPanelView::HandleOnCancelButtonClick>(_clicks, CancelButton, this);
  OnClick<&KovStoreRateUsPanelView::HandleOnOkButtonClick>(_clicks, OkButton, this);
}

void KovStoreRateUsPanelView::UnRegisterEventHandlers() { _clicks.Clear(); }

void KovStoreRateUsPanelView::HandleOnCancelButtonClick() { Hide(); }

void KovStoreRateUsPanelView::HandleOnOkButtonClick() {
  Hide();
  // The panel always rates the running app, so it reads the project's id directly and stores none,
  // unlike the update view.
  Runtime::Web::OpenLink(GetAppPage(Runtime::Project::Current().identifier));
}

void KovStoreRateUsPanelView::HandleOnOpenRateUs(KovStoreEvents::OnOpenRateUs&) { Show(); }

void KovStoreButtonViewBase::Describe(Runtime::TypeBuilder<KovStoreButtonViewBase>& type) {
  type.Field("Button", &KovStoreButtonViewBase::Button);
}

void KovStoreButtonViewBase::RegisterEventHandlers() {
  // Without a `Button` there is no subscription and so no click. `OpenAfterPunch` relies on that,
  // as it uses `Button` without a check; call it only from a click.
  if (Button) Button->Clicked.Subscribe<&KovStoreButtonViewBase::HandleOnClick>(this);
}

void KovStoreButtonViewBase::OpenAfterPunch(std::string (*link)()) {
  // A punch that is under way goes on, so every click opens the link once.
  _pulse.Start(Button->GetTransform(), false).OnComplete([link] {
    // The callback captures just the function pointer, and the link is made when the pulse is
    // over. An empty setting therefore throws from here and not from the click handler.
    Runtime::Web::OpenLink(link());
  });
}

void KovRateUsButtonView::HandleOnClick() {
  // The button knows no panel: the message bus carries the request to `HandleOnOpenRateUs`. It is
  // published without waiting for a pulse.
  KovMessageBus::Publish(KovStoreEvents::OnOpenRateUs{});
}

void KovStoreMoreGamesButtonView::HandleOnClick() {
  OpenAfterPunch(&Engine::Web::Api::Store::KovStoreLinks::GetMakersPage);
}

}  // namespace Store

namespace Feedback::Mail {

void KovFeedbackMailButtonView::HandleOnClick() {
  OpenAfterPunch(&Engine::Web::Api::Store::KovStoreLinks::GetFeedbackMail);
}

}  // namespace Feedback::Mail
}  // namespace Kovenza::Engine::Presentation::View
