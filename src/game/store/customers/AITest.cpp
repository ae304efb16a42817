/*
 * Walks an agent along a list of targets, one destination at a time, and checks each frame whether
 * it has arrived. An arrival either starts the next leg or ends the walk. The actions enter the
 * same chain at a chosen target.
 */
#include "game/store/customers/AITest.h"

#include "game/store/customers/Arrival.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Transform.h"

namespace Kovenza::Casaloft::Engine {

using namespace Runtime;

void AITest::Describe(TypeBuilder<AITest>& type) {
  type.Field("targetPoints", &AITest::targetPoints)
      .Field("currentTargetIndex", &AITest::currentTargetIndex)
      .Action("StartMovingToLoad", &AITest::StartMovingToLoad)
      .Action("StartMovingToUnload", &AITest::StartMovingToUnload)
      .Action("StartMovingToExit", &AITest::StartMovingToExit);
}

void AITest::OnStart() {
  agent = GetComponent<NavMeshAgent>();
  MoveToNextTarget();
}

void AITest::OnFrame() {
  if (!isMoving || !HasArrived(*agent)) return;
  Log::Commentary("Hedefe ulaşıldı!");
  // With three targets, the index is 1 on the way to the first and 2 on the way to the second,
  // where 2 + 1 == 3 ends the walk.
  if (currentTargetIndex + 1 == std::ssize(targetPoints)) {
    isMoving = false;
  } else {
    MoveToNextTarget();
  }
}

void AITest::StartMovingTo(int target, std::string_view remark) {
  Log::Commentary(remark);
  currentTargetIndex = target;
  MoveToNextTarget();
}

void AITest::MoveToNextTarget() {
  if (targetPoints.empty()) {
    Log::Error(*this, "Hedef noktaları eksik!");
    return;
  }
  agent->SetDestination(targetPoints.at(currentTargetIndex)->GetPosition());
  isMoving = true;
  currentTargetIndex = (currentTargetIndex + 1) % static_cast<int>(targetPoints.size());
}

}  // namespace Kovenza::Casaloft::Engine
