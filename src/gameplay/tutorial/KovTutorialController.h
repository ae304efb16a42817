#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/tutorial/KovTutorialItem.h"

namespace Runtime {
class Button;
class Label;
}  // namespace Runtime

namespace Kovenza::Engine::Tutorial {

/// One step of a tutorial: its item, and where the overlay points while it runs.
struct KovTutorialItemDefinition {
  static void Describe(Runtime::TypeBuilder<KovTutorialItemDefinition>& type);

  /// `TutorialItem`, else the item beside the first active identifier with this `Id`, else the one
  /// on `Target`.
  Runtime::Ref<KovTutorialItem> FindItem() const;

  std::string Id;
  Runtime::Ref<KovTutorialItem> TutorialItem;
  bool IsEnabled = true;
  /// A tap on the target completes the step and a tap elsewhere quits. Otherwise game code does.
  bool IsAutoHandled = true;
  /// Takes the place of the item's own target.
  Runtime::Ref<Runtime::CanvasRect> Target;
  Runtime::Ref<Runtime::CanvasRect> InfoPanelPoint;
  Runtime::Ref<Runtime::CanvasRect> IndicatorPoint;
};

/// An overlay that walks the player through its steps, with an opening text before them and a
/// closing text after, each confirmed with OK. It starts over whenever it is enabled.
class KovTutorialController : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovTutorialController>& type);

  virtual void Open();
  /// Deactivates the overlay's object. The current step is left as it is, and no longer followed.
  virtual void Close();

  virtual void SetTitleText(std::string text);
  virtual void SetInitialInfoText(std::string text) { SetInfoText(std::move(text)); }
  /// Kept until the last step is complete.
  virtual void SetLastInfoText(std::string text) { _lastInfoText = std::move(text); }

 protected:
  void OnEnable() override { Open(); }
  void OnFrame() override;

 private:
  void NextTutorialItem();
  void RunStep(const KovTutorialItemDefinition& definition);
  void StopWatchingCurrentItem();
  void ShowEnd();
  Runtime::Ref<Runtime::CanvasRect> GetCurrentTarget() const;
  void SetInfoText(std::string text);

  std::vector<KovTutorialItemDefinition> _tutorialItemDefinitions;
  Runtime::Ref<Runtime::Transform> _pnlInfo;
  Runtime::Ref<Runtime::Button> _btnOk;
  Runtime::Ref<Runtime::Button> _btnQuit;
  Runtime::Ref<Runtime::Label> _txtInfo;
  Runtime::Ref<Runtime::Label> _txtTitle;
  Runtime::Ref<Runtime::Transform> _indicator;

  bool _isWaitingForTouchEnd = false;
  int _index = -1;
  std::string _lastInfoText;
  Runtime::Ref<Runtime::Transform> _initialInfoPanelParent;
  Runtime::Ref<KovTutorialItem> _currentItem;
  /// Of the step that runs: none before the first and after the last.
  std::optional<KovTutorialItemDefinition> _currentItemDefinition;
};

}  // namespace Kovenza::Engine::Tutorial
