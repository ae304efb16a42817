#pragma once

#include <string>

#include "hypercasual/views/KhcBaseView.h"

namespace Runtime {
class Label;
}

namespace Kovenza::HyperCasual::Engine::Views {

/// Shows the level number, counted from 1, whenever it is enabled.
class KhcFakeLevelIndexTextView : public KhcBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KhcFakeLevelIndexTextView>& type);

  void Show() override;
  void Hide() override;
  virtual void SetText(std::string text);

  /// From the stored record; 0 without one.
  virtual int GetFakeLevelIndex() const;

  /// Whatever content says, it only fades unless code asks for more.
  bool CanChangeVisibilitySelf() const override { return _switchesItsObject; }
  void SetCanChangeVisibilitySelf(bool canChange) override { _switchesItsObject = canChange; }

  std::string TextFormat = "Level {0}";
  float DurationToHide = 0;  ///< Seconds from showing to hiding; 0 to stay.
  Runtime::Ref<Runtime::Label> FakeLevelIndexText;

 protected:
  void OnEnable() override { Show(); }
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void UnRegisterEventHandlers() { _pendingHide.Stop(); }

 private:
  Runtime::Routine _pendingHide;
  bool _switchesItsObject = false;
};

}  // namespace Kovenza::HyperCasual::Engine::Views
