#pragma once

#include "runtime/scene/Component.h"

namespace Runtime {
class CanvasGroup;
}

namespace Kovenza::Engine::Presentation::View {

class IKovBaseView {
 public:
  virtual ~IKovBaseView() = default;

  virtual void HideInstantly() = 0;
  virtual void Show() = 0;
  virtual void ShowInstantly() = 0;
};

/// A panel on a canvas group that shows and hides with a short fade in real time, or at once.
class KovBaseView : public Runtime::Component, public virtual IKovBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KovBaseView>& type);

  /// The group that content names, else the one on the view's object, which is added when missing.
  virtual Runtime::CanvasGroup& GetCanvasGroup();

  /// Each first takes a running fade to its end. The view reacts from the start of `Show` to the
  /// start of `Hide`; touches stop at it from the end of one fade to the end of the other.
  void Show() override;
  virtual void Hide();

  /// These leave the alpha, and any running fade, as they are.
  void ShowInstantly() override;
  void HideInstantly() override;

  /// Whether showing and hiding also activate and deactivate the view's scene object.
  bool CanChangeVisibilitySelf = true;

 protected:
  virtual void ChangeVisibilitySelf(bool value);

 private:
  Runtime::Ref<Runtime::CanvasGroup> _canvasGroup;
};

}  // namespace Kovenza::Engine::Presentation::View
