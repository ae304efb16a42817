#pragma once

#include <vector>

#include "game/store/StoreComponent.h"

namespace Runtime {
class MeshRenderer;
}

namespace Kovenza::Casaloft::Engine {

class TutorialConfig;

/// The arrow that leads a new player to the first two places of the shop.
class TutorialHandler : public StoreComponent {
 public:
  static void Describe(Runtime::TypeBuilder<TutorialHandler>& type);

 protected:
  void RegisterEventHandlers() override;

 private:
  void HandleTarget();
  bool HasTarget(int step) const { return step >= 0 && step < std::ssize(target); }

  Runtime::Ref<Runtime::Transform> MainCharacter;
  Runtime::Ref<Runtime::MeshRenderer> ArrowMesh;
  /// By step.
  std::vector<Runtime::Ref<Runtime::Transform>> target;
  Runtime::Ref<Engine::TutorialConfig> TutorialConfig;
};

}  // namespace Kovenza::Casaloft::Engine
