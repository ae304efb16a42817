#pragma once

#include <vector>

#include "runtime/canvas/controls/Control.h"
#include "runtime/core/Signal.h"
#include "runtime/scene/Call.h"

namespace Runtime {

class Image;

class Button : public Control {
 public:
  static void Describe(TypeBuilder<Button>& type);

  /// Makes the calls that content has bound, then emits `Clicked`, interactable or not.
  void Click();

  /// The image that content names as the button's face, else the one on its object.
  Ref<Image> GetImage() const;

  Signal<> Clicked;

 protected:
  void OnClick() override { Click(); }

 private:
  std::vector<Call> _onClick;
  Ref<Image> _image;
};

}  // namespace Runtime
