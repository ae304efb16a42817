#pragma once

#include <functional>
#include <vector>

#include "runtime/scene/Component.h"

namespace Runtime {
class Button;
class Label;
class ScrollSnap;
}  // namespace Runtime

namespace Kovenza::HyperCasual::Engine::Views {

/// One level's panel in a `KhcLevelsView`.
class KhcLevelView : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KhcLevelView>& type);

  /// Makes the button call `onOpen`, which may be empty.
  void Initialize(std::function<void()> onOpen);

  /// The level's index. The label shows it plus one.
  int GetValue() const { return _value; }
  void SetValue(int value);

  void Lock();
  void UnLock();
  /// Clicks the button, locked or not.
  void Open();

 private:
  Runtime::Ref<Runtime::Label> _text;
  Runtime::Ref<Runtime::Button> _button;
  int _value = 0;
};

/// The level selection: a row of panels that snaps to one, and an optional button that opens the
/// centred level, locked or not.
class KhcLevelsView : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KhcLevelsView>& type);

  /// Builds the row and, after a moment, scrolls to the highest unlocked level. Call it once.
  void Initialize(int unlockedMaxLevelIndex, int levelCount,
                  const std::function<void(int)>& onOpenLevel);

  int LevelCount = 0;
  int UnlockedMaxLevelIndex = 0;
  std::vector<Runtime::Ref<KhcLevelView>> Levels;

 private:
  Runtime::Task<> ScrollToUnlockedLevel();

  Runtime::Ref<Runtime::SceneObject> _levelViewTemplate;
  Runtime::Ref<Runtime::ScrollSnap> _scrollSnap;
  Runtime::Ref<Runtime::Button> _btnOpenLevel;
};

}  // namespace Kovenza::HyperCasual::Engine::Views
