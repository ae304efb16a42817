#pragma once

#include <string>

#include "runtime/scene/Component.h"

namespace Runtime {
class Image;
class Label;
}  // namespace Runtime

namespace Kovenza::Engine::Presentation::View {

/// Shows how full an image is, in whole percent rounded down.
class KovImagePercentView : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovImagePercentView>& type);

 protected:
  void OnFrame() override;

 private:
  std::string _format = "{0}";
  Runtime::Ref<Runtime::Label> _text;
  Runtime::Ref<Runtime::Image> _image;
  float _previousFillAmount = -1;
};

}  // namespace Kovenza::Engine::Presentation::View
