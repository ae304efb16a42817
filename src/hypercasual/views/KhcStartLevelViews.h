#pragma once

#include "hypercasual/levels/KhcLevelEvents.h"
#include "hypercasual/views/KhcBaseView.h"

namespace Runtime {
class Button;
}

namespace Kovenza::HyperCasual::Engine::Views {

/// The screen before a level. It shows whenever a level has loaded after its own start, so one that
/// comes with the level must be visible to begin with.
class KhcStartLevelViewBase : public KhcBaseView {
 public:
  static void Describe(Runtime::TypeBuilder<KhcStartLevelViewBase>& type);

  /// Whether it starts the level by itself and never shows.
  virtual bool IsAutoSkipEnabled() const { return _isAutoSkipEnabled; }

  void Show() override;
  /// Hides and publishes `OnStart`.
  virtual void StartLevel();

 protected:
  KhcStartLevelViewBase() = default;

  void OnStart() override;
  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers() {}
  virtual void HandleOnLoadLevelEvent(const Level::KhcLevelEvents::OnLoad& /*event*/) { Show(); }

 private:
  bool _isAutoSkipEnabled = false;
};

/// Tap to play: starts the level on the first frame with a finger down, once each time it is
/// enabled.
class KhcStartLevelView : public KhcStartLevelViewBase {
 public:
  bool IsInvokedStartLevel() const { return _isInvokedStartLevel; }

  void StartLevel() override;

 protected:
  void OnEnable() override { _isInvokedStartLevel = false; }
  void OnFrame() override;

  bool _isInvokedStartLevel = false;
};

/// Starts the level when its button is clicked.
class KhcStartLevelButtonView : public KhcStartLevelViewBase {
 public:
  static void Describe(Runtime::TypeBuilder<KhcStartLevelButtonView>& type);

  Runtime::Ref<Runtime::Button> Button;

 protected:
  void RegisterEventHandlers() override;
  void UnRegisterEventHandlers() override;
};

}  // namespace Kovenza::HyperCasual::Engine::Views
