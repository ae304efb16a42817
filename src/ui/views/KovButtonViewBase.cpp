#include "ui/views/KovButtonViewBase.h"

#include "foundation/effects/KovPunchScale.h"
#include "runtime/canvas/controls/Button.h"

namespace Kovenza::Engine::Presentation::View {

using Tween::Engine::Extensions::KovTransformExt::DoPunchScale;

void KovButtonViewBase::OnCreate() {
  Button = GetComponent<Runtime::Button>();
  RegisterEventHandlers();
}

void KovButtonViewBase::RegisterEventHandlers() {
  _click = Button->Clicked.Subscribe(this, &KovButtonViewBase::HandleOnClickWithAnimation);
}

void KovButtonViewBase::UnRegisterEventHandlers() {
  _click.Cancel();
  _tween.Kill();
}

void KovButtonViewBase::HandleOnClickWithAnimation() {
  _tween.Kill();
  _tween = DoPunchScale(Button->GetTransform()).OnComplete(this, &KovButtonViewBase::HandleOnClick);
}

}  // namespace Kovenza::Engine::Presentation::View
