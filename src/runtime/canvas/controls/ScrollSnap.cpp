/*
 * Moves a row of panels by one scroll position counted in panels. A drag changes `_scroll` and
 * tracks the finger's speed, the release turns both into `_goal`, and each frame without a finger
 * closes part of the gap. `PlacePanels` derives the positions from `_scroll` every frame, so a
 * changed set of children falls into place.
 */
#include "runtime/canvas/controls/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Time.h"
#include "runtime/input/Input.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {
namespace {

/// The time in which a glide covers all but a third of its way.
constexpr float GlideSeconds = 0.08f;
/// A flick lands where the row would be this much later at the finger's speed.
constexpr float FlickSeconds = 0.15f;
/// The finger's speed is averaged over about this long.
constexpr float SpeedSmoothingSeconds = 0.04f;
constexpr float OverscrollPanels = 0.4f;

// The exponential makes the result independent of the frame rate: one frame as long as `seconds`
// covers 1 - 1/e, about 0.63, and so do two of half that length together.
float GetApproachShare(float seconds) { return 1 - std::exp(-Time::GetUnscaledDelta() / seconds); }

}  // namespace

void ScrollSnap::Describe(TypeBuilder<ScrollSnap>& type) {
  type.Base<Control>().Field("pitch", &ScrollSnap::_pitch);
}

Ref<SceneObject> ScrollSnap::AddPanel(const Ref<SceneObject>& panelTemplate) {
  Ref<SceneObject> panel = Instantiate(panelTemplate, {.parent = GetTransform()});
  PlacePanels();
  return panel;
}

std::vector<Ref<SceneObject>> ScrollSnap::GetPanels() const {
  std::vector<Ref<SceneObject>> panels;
  for (const Transform* child : GetTransform().GetChildren()) {
    panels.emplace_back(child->GetSceneObject());
  }
  return panels;
}

int ScrollSnap::GetCenteredPanel() const { return GetNearestPanel(_scroll); }

void ScrollSnap::GoToPanel(int index) { _goal = GetNearestPanel(float(index)); }

void ScrollSnap::OnFrame() {
  if (!_isHeld) _scroll = Lerp(_scroll, float(_goal), GetApproachShare(GlideSeconds));
  PlacePanels();
}

void ScrollSnap::OnPress(const Touch&) {
  _isHeld = true;
  // Forgets the last flick, so that a press without movement settles on the nearest panel.
  _panelsPerSecond = 0;
}

void ScrollSnap::OnDrag(const Touch& touch) {
  const float pitchPixels = _pitch * GetTransform().GetScale().x;
  if (pitchPixels == 0 || touch.deltaSeconds <= 0) return;
  // Dragging left advances the row, hence the minus: -100 pixels at a pitch of 200 is half a panel
  // forward.
  const float moved = -touch.deltaPosition.x / pitchPixels;
  _scroll = std::clamp(_scroll + moved, -OverscrollPanels, GetLastPanel() + OverscrollPanels);
  _panelsPerSecond =
      Lerp(_panelsPerSecond, moved / touch.deltaSeconds, GetApproachShare(SpeedSmoothingSeconds));
}

void ScrollSnap::OnRelease() {
  _isHeld = false;
  // From 1.4 at 2 panels per second, the flick adds 0.3, and 1.7 rounds to panel 2.
  _goal = GetNearestPanel(_scroll + _panelsPerSecond * FlickSeconds);
}

int ScrollSnap::GetLastPanel() const { return std::max(GetTransform().GetChildCount() - 1, 0); }

int ScrollSnap::GetNearestPanel(float scroll) const {
  return std::clamp(SaturateToInt(std::round(scroll)), 0, GetLastPanel());
}

void ScrollSnap::PlacePanels() {
  float place = -_scroll;
  for (Transform* panel : GetTransform().GetChildren()) {
    panel->SetLocalPosition({place++ * _pitch, 0, 0});
  }
}

}  // namespace Runtime
