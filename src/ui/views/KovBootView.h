#pragma once

#include "ui/views/KovBaseView.h"

namespace Runtime {
class Canvas;
}

namespace Kovenza::Engine::Presentation::View {

/// A splash that covers every canvas that is active when it is created, until it is destroyed.
class KovBootView : public KovBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KovBootView>& type);

  /// The canvas that content names, else the one on the view's object, which is added when missing.
  virtual Runtime::Canvas& GetCanvas();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void SetCovering(bool isCovering);

  Runtime::Ref<Runtime::Canvas> _canvas;
};

}  // namespace Kovenza::Engine::Presentation::View
