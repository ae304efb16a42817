#pragma once

#include <vector>

#include "runtime/scene/Component.h"

namespace Runtime {
class Toggle;
}

namespace Kovenza::Pebblerun::Engine::Presentation::View {

/// Keeps a page active exactly while its toggle is on.
class KovTabView : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovTabView>& type);

  Runtime::Ref<Runtime::Transform> Content;
  Runtime::Ref<Runtime::Toggle> Toggle;

 protected:
  void OnCreate() override;
};

class KovTabsView : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovTabsView>& type);

  /// Activates the scene object of the tab at `index` and deactivates those of all others.
  virtual void SetActiveTab(int index);

  std::vector<Runtime::Ref<KovTabView>> Tabs;
};

}  // namespace Kovenza::Pebblerun::Engine::Presentation::View
