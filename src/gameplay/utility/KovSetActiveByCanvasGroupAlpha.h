#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {
class CanvasGroup;
}

namespace Kovenza::Engine {

/// Keeps its object active exactly while a canvas group can be seen.
class KovSetActiveByCanvasGroupAlpha : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovSetActiveByCanvasGroupAlpha>& type);

  /// The one that content names, else the one beside it, which is added if need be.
  virtual Runtime::Ref<Runtime::CanvasGroup> GetCanvasGroup();

 protected:
  void OnStart() override { RegisterEventHandlers(); }

  virtual void RegisterEventHandlers();

 private:
  Runtime::Ref<Runtime::CanvasGroup> _canvasGroup;
};

}  // namespace Kovenza::Engine
