/*
 * Reports progress and completion first through the goal's own signals, which its quest listens
 * to, and then on the message bus. `Evaluate` leads to `Complete` once the amount suffices, and
 * `Complete` acts only once until `Construct` opens the goal again.
 */
#include "gameplay/quest/KovGoal.h"

#include "foundation/events/KovMessageBus.h"
#include "gameplay/quest/KovQuestEvents.h"

namespace Kovenza::Engine::Quest::Goal {

using Events::KovQuestGoalEvents;
using Reactive::Engine::KovMessageBus;

void KovGoal::Describe(Runtime::TypeBuilder<KovGoal>& type) {
  Saved(type, "Name", &KovGoal::_name);
  Saved(type, "Description", &KovGoal::_description);
  Saved(type, "RequiredAmount", &KovGoal::_requiredAmount);
  Saved(type, "IsCompleted", &KovGoal::_isCompleted);
  Saved(type, "CurrentAmount", &KovGoal::_currentAmount);
}

void KovGoal::Construct(const KovDependencies& /*deps*/) {
  _isCompleted.Set(false);
  KovMessageBus::Publish(KovQuestGoalEvents::OnStarted{.Goal = this});
}

float KovGoal::EvaluatePercent() const {
  if (_requiredAmount.Get() <= 0) return 1;
  // Converted before dividing, as whole numbers would turn 3 of 4 into 0 instead of 0.75.
  return static_cast<float>(_currentAmount.Get()) / static_cast<float>(_requiredAmount.Get());
}

void KovGoal::Evaluate() {
  _updated.Emit(*this);
  KovMessageBus::Publish(KovQuestGoalEvents::OnUpdate{.Goal = this});
  if (_currentAmount.Get() >= _requiredAmount.Get()) Complete();
}

void KovGoal::Complete() {
  if (_isCompleted.Get()) return;
  // Set before the signal: the quest answers by evaluating its open goals, and would otherwise
  // complete this one again without end.
  _isCompleted.Set(true);
  _completed.Emit(*this);
  KovMessageBus::Publish(KovQuestGoalEvents::OnCompleted{.Goal = this});
}

void KovGoal::Skip() {
  Complete();
  KovMessageBus::Publish(KovQuestGoalEvents::OnSkip{.Goal = this});
}

}  // namespace Kovenza::Engine::Quest::Goal
