/*
 * A touch's click and a direct call to `Click` take the same path: the bound calls in order, then
 * the signal.
 */
#include "runtime/canvas/controls/Button.h"

#include "runtime/canvas/Image.h"

namespace Runtime {

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Control>().Field("onClick", &Button::_onClick).Field("image", &Button::_image);
}

void Button::Click() {
  for (const Call& call : _onClick) call.Invoke();
  Clicked.Emit();
}

Ref<Image> Button::GetImage() const { return _image ? _image : GetComponent<Image>(); }

}  // namespace Runtime
