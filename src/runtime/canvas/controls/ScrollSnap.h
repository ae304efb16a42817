#pragma once

#include <vector>

#include "runtime/canvas/controls/Control.h"

namespace Runtime {

/// A row of panels, its children, that is dragged sideways and comes to rest with one centred.
class ScrollSnap : public Control {
 public:
  static void Describe(TypeBuilder<ScrollSnap>& type);

  /// Adds a copy of `panelTemplate` at the end.
  Ref<SceneObject> AddPanel(const Ref<SceneObject>& panelTemplate);
  std::vector<Ref<SceneObject>> GetPanels() const;

  /// The index of the panel nearest to the middle; 0 when there are none.
  int GetCenteredPanel() const;
  /// Glides to a panel; an index outside the row means the nearer end.
  void GoToPanel(int index);

  Color GetTint() const override { return Colors::White; }
  bool ClipsChildren() const override { return true; }

 protected:
  void OnFrame() override;
  bool IsDraggable() const override { return true; }
  void OnPress(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnRelease() override;

 private:
  int GetLastPanel() const;
  int GetNearestPanel(float scroll) const;
  void PlacePanels();

  float _pitch = 200;  ///< Canvas units from one panel's middle to the next.

  float _scroll = 0;  ///< In panels.
  float _panelsPerSecond = 0;
  int _goal = 0;
  bool _isHeld = false;
};

}  // namespace Runtime
