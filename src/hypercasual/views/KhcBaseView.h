#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {
class CanvasGroup;
}

namespace Kovenza::HyperCasual::Engine::Views {

/// A screen that fades in and out on real time. A fade that is asked for while another runs first
/// brings that one to its end at once.
class KhcBaseView : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KhcBaseView>& type);

  /// Its controls work at once; it blocks touches once it is opaque.
  virtual void Show();
  virtual void Hide();

  /// Whether showing and hiding also activate and deactivate its scene object.
  virtual bool CanChangeVisibilitySelf() const { return _canChangeVisibilitySelf; }
  virtual void SetCanChangeVisibilitySelf(bool canChange) { _canChangeVisibilitySelf = canChange; }

  /// The one that content names, else the one on its object, which is added if need be.
  virtual Runtime::CanvasGroup& GetCanvasGroup();

 protected:
  virtual void ChangeVisibilitySelf(bool isVisible);

 private:
  Runtime::Ref<Runtime::CanvasGroup> _canvasGroup;
  bool _canChangeVisibilitySelf = true;
};

/// These three only mark a scene object for a game's code to find.
class KhcGameView : public KhcBaseView {};
class KhcInGameView : public KhcBaseView {};
class KhcMainMenuView : public Runtime::Component {};

}  // namespace Kovenza::HyperCasual::Engine::Views
