#pragma once

#include <vector>

#include "runtime/scene/Component.h"

namespace Runtime {
class NavMeshAgent;
}

namespace Kovenza::Casaloft::Engine {

/// Tries out a floor plan by walking its agent from target to target. On its own it stops short of
/// the last one, the exit.
class AITest : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<AITest>& type);

  void StartMovingToLoad() { StartMovingTo(0, "LOAD CUSTOMER"); }
  void StartMovingToUnload() { StartMovingTo(1, "UNLOAD CUSTOMER"); }
  void StartMovingToExit() { StartMovingTo(2, "EXIT CUSTOMER"); }

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void StartMovingTo(int target, std::string_view remark);
  void MoveToNextTarget();

  /// Load, unload, exit.
  std::vector<Runtime::Ref<Runtime::Transform>> targetPoints;
  int currentTargetIndex = 0;  ///< Of the target after the one it is walking to.
  Runtime::Ref<Runtime::NavMeshAgent> agent;
  bool isMoving = false;
};

}  // namespace Kovenza::Casaloft::Engine
