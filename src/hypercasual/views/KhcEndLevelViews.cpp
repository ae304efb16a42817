/*
 * Connects the end-of-level screens to the message bus and to their buttons. At its start a screen
 * subscribes and hides; a success or fail event then leads through `ShowWithDelay` to a delayed
 * `Show`. A click goes to the derived class's handler, and from there to `ChooseNext` or
 * `ChooseRestart`, which hide the screen and publish an event.
 */
#include "hypercasual/views/KhcEndLevelViews.h"

#include "foundation/effects/KovEffects.h"
#include "foundation/events/KovMessageBus.h"
#include "runtime/async/Timers.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/scene/Find.h"

namespace Kovenza::HyperCasual::Engine::Views {

using Kovenza::Engine::Effects::KovEffectsPlayer;
using Level::KhcLevelEvents;
using Reactive::Engine::KovMessageBus;

void KhcEndLevelViewBase::Describe(Runtime::TypeBuilder<KhcEndLevelViewBase>& type) {
  type.Base<KhcBaseView>()
      .Field("DefaultShowViewDelaySeconds", &KhcEndLevelViewBase::DefaultShowViewDelaySeconds)
      .Field("NextButton", &KhcEndLevelViewBase::NextButton)
      .Field("RestartButton", &KhcEndLevelViewBase::RestartButton);
}

void KhcEndLevelViewBase::ShowWithDelay(Level::KhcLevelEventBase::Delay delay) {
  // Only an empty `delay` falls back to the default. A given delay of 0 is used as 0 and does not
  // turn into 0.75.
  Runtime::After<&KhcEndLevelViewBase::Show>(this,
                                             delay ? delay->count() : DefaultShowViewDelaySeconds);
}

void KhcEndLevelViewBase::OnStart() {
  RegisterEventHandlers();
  Hide();
}

void KhcEndLevelViewBase::RegisterEventHandlers() {
  using Self = KhcEndLevelViewBase;
  if (NextButton) NextButton->Clicked.Subscribe<&Self::HandleOnNextButtonClick>(this);
  if (RestartButton) RestartButton->Clicked.Subscribe<&Self::HandleOnRestartButtonClick>(this);
}

void KhcEndLevelViewBase::UnRegisterEventHandlers() {
  if (NextButton) NextButton->Clicked.Unsubscribe(this);
  if (RestartButton) RestartButton->Clicked.Unsubscribe(this);
}

void KhcEndLevelViewBase::ChooseNext() {
  // Hiding comes first, so that whoever handles the event finds the controls already switched off
  // and a second click cannot choose again during the fade.
  Hide();
  KovMessageBus::Publish(KhcLevelEvents::OnLoadNext{});
}

void KhcEndLevelViewBase::ChooseRestart() {
  Hide();
  KovMessageBus::Publish(KhcLevelEvents::OnRestart{});
}

void KhcSuccessLevelView::RegisterEventHandlers() {
  // The base call connects the buttons; an override that leaves it out would show a screen whose
  // clicks do nothing.
  KhcEndLevelViewBase::RegisterEventHandlers();
  KovMessageBus::OnEvent<KhcLevelEvents::OnSuccess>()
      .Subscribe<&KhcSuccessLevelView::HandleOnSuccessLevelEvent>(this);
}

void KhcSuccessLevelView::HandleOnSuccessLevelEvent(const KhcLevelEvents::OnSuccess& event) {
  // The effects begin with the event itself, ahead of the delayed screen. Without a player they
  // are skipped and the screen still shows.
  if (const auto effects = Runtime::FindFirst<KovEffectsPlayer>()) {
    if (event.EffectsPlayerPosition) {
      effects->PlayAt(*event.EffectsPlayerPosition);
    } else {
      effects->Play();
    }
  }
  ShowWithDelay(event.ShowViewDelaySeconds);
}

void KhcFailLevelView::RegisterEventHandlers() {
  KhcEndLevelViewBase::RegisterEventHandlers();
  KovMessageBus::OnEvent<KhcLevelEvents::OnFail>()
      .Subscribe<&KhcFailLevelView::HandleOnFailLevelEvent>(this);
}

void KhcFailLevelView::HandleOnFailLevelEvent(const KhcLevelEvents::OnFail& event) {
  ShowWithDelay(event.ShowViewDelaySeconds);
}

}  // namespace Kovenza::HyperCasual::Engine::Views
