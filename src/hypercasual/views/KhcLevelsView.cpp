/*
 * Builds a row of level panels from a template and leads their clicks to one callback that takes a
 * level index. `Initialize` gives each panel its index, label and lock state, then starts the
 * routine that scrolls to the unlocked level. A panel passes its own index, while the separate
 * button passes the panel that is centred when it is clicked.
 */
#include "hypercasual/views/KhcLevelsView.h"

#include "runtime/canvas/Label.h"
#include "runtime/canvas/controls/Button.h"
#include "runtime/canvas/controls/ScrollSnap.h"
#include "runtime/scene/SceneObject.h"

namespace Kovenza::HyperCasual::Engine::Views {
namespace {

constexpr float ScrollDelaySeconds = 0.5f;

}  // namespace

void KhcLevelView::Describe(Runtime::TypeBuilder<KhcLevelView>& type) {
  type.Field("text", &KhcLevelView::_text).Field("button", &KhcLevelView::_button);
}

void KhcLevelView::Initialize(std::function<void()> onOpen) {
  // An empty function is not subscribed, because calling an empty `std::function` throws.
  if (onOpen) _button->Clicked.Subscribe(this, std::move(onOpen));
}

void KhcLevelView::SetValue(int value) {
  _value = value;
  _text->text = std::to_string(std::int64_t{value} + 1);
}

void KhcLevelView::Lock() { _button->isInteractable = false; }

void KhcLevelView::UnLock() { _button->isInteractable = true; }

void KhcLevelView::Open() { _button->Click(); }

void KhcLevelsView::Describe(Runtime::TypeBuilder<KhcLevelsView>& type) {
  type.Field("levelViewTemplate", &KhcLevelsView::_levelViewTemplate)
      .Field("scrollSnap", &KhcLevelsView::_scrollSnap)
      .Field("btnOpenLevel", &KhcLevelsView::_btnOpenLevel);
}

void KhcLevelsView::Initialize(int unlockedMaxLevelIndex, int levelCount,
                               const std::function<void(int)>& onOpenLevel) {
  LevelCount = levelCount;
  UnlockedMaxLevelIndex = unlockedMaxLevelIndex;
  // Holds a copy of the callback, since the reference may no longer be valid when a click arrives.
  // An empty callback makes clicks do nothing.
  const auto open = [onOpenLevel](int index) {
    if (onOpenLevel) onOpenLevel(index);
  };
  if (_btnOpenLevel) {
    _btnOpenLevel->Clicked.Subscribe(this, [this, open] { open(_scrollSnap->GetCenteredPanel()); });
  }

  for (int i = 0; i < LevelCount; ++i) {
    const auto level = _scrollSnap->AddPanel(_levelViewTemplate)->GetComponent<KhcLevelView>();
    level->Initialize([open, i] { open(i); });
    level->SetValue(i);
    Levels.push_back(level);
    // With 5 levels and a highest unlocked index of 2, panels 0 to 2 stay open, and panels 3 and
    // 4, labelled 4 and 5, are locked.
    if (i > UnlockedMaxLevelIndex) level->Lock();
  }
  StartRoutine(ScrollToUnlockedLevel());
}

Runtime::Task<> KhcLevelsView::ScrollToUnlockedLevel() {
  co_await Runtime::Seconds(ScrollDelaySeconds);
  _scrollSnap->GoToPanel(UnlockedMaxLevelIndex);
}

}  // namespace Kovenza::HyperCasual::Engine::Views
