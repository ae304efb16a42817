/*
 * Delays a button's action until its press pulse has ended. A click starts the pulse, whose
 * completion calls HandleOnClick.
 */
#include "ui/views/KovButtonViewBase.h"

#include "runtime/canvas/controls/Button.h"

namespace Kovenza::Engine::Presentation::View {

void KovButtonViewBase::OnCreate() {
  Button = GetComponent<Runtime::Button>();
  RegisterEventHandlers();
}

void KovButtonViewBase::RegisterEventHandlers() {
  _click = Button->Clicked.Subscribe<&KovButtonViewBase::HandleOnClickWithAnimation>(this);
}

void KovButtonViewBase::UnRegisterEventHandlers() {
  _click.Cancel();
  // A pulse left running would still call HandleOnClick after the handlers are gone.
  _pulse.Stop();
}

void KovButtonViewBase::HandleOnClickWithAnimation() {
  _pulse.Start(Button->GetTransform(), true).OnComplete<&KovButtonViewBase::HandleOnClick>(this);
}

}  // namespace Kovenza::Engine::Presentation::View
