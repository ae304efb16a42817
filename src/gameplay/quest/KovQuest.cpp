/*
 * Runs a quest as a chain: its conditions one at a time, then its goals one at a time, then
 * completion. `Construct` starts the chain, and from there the signals of the current condition or
 * goal move it on. `_watch` holds the subscriptions to that current one and is cleared before the
 * next step, so that an earlier one cannot advance the quest again.
 */
#include "gameplay/quest/KovQuest.h"

#include <algorithm>

#include "foundation/events/KovMessageBus.h"
#include "gameplay/quest/KovQuestEvents.h"
#include "runtime/graphics/Texture.h"

namespace Kovenza::Engine::Quest::Model {

using Events::KovQuestEvents;
using Reactive::Engine::KovMessageBus;
using Runtime::Mark;

void KovQuestInfo::Describe(Runtime::TypeBuilder<KovQuestInfo>& type) {
  type.Field("icon", &KovQuestInfo::Icon, Mark::Editable | Mark::JsonIgnore)
      .Field("description", &KovQuestInfo::Description)
      .Field("isHide", &KovQuestInfo::IsHide);
}

// Saved files hold each value under both of its keys.
void KovQuestReward::Describe(Runtime::TypeBuilder<KovQuestReward>& type) {
  type.Field("IsCollected", &KovQuestReward::IsCollected, Mark::JsonMember)
      .Field("Currency", &KovQuestReward::Currency, Mark::JsonMember)
      .Field("IsCollected", &KovQuestReward::IsCollected, Mark::Editable | Mark::Backing)
      .Field("Currency", &KovQuestReward::Currency, Mark::Editable | Mark::Backing);
}

void KovQuest::Describe(Runtime::TypeBuilder<KovQuest>& type) {
  Saved(type, "Info", &KovQuest::_info);
  Saved(type, "Id", &KovQuest::_id);
  Saved(type, "IsGivenReward", &KovQuest::_isGivenReward);
  Saved(type, "Reward", &KovQuest::_reward);
  Saved(type, "IsCompleted", &KovQuest::_isCompleted);
  Saved(type, "IsActive", &KovQuest::_isActive);
  type.Field("Conditions", &KovQuest::_conditions, Mark::Editable | Mark::JsonIgnore)
      .Field("Goals", &KovQuest::_goals, Mark::Editable | Mark::JsonIgnore);
}

void KovQuest::Construct(const KovDependencies& /*deps*/) {
  // Without conditions nothing is started here, and the quest keeps the state it has.
  if (_conditions.empty()) return;
  // Quests outlive scenes, so it may still be watching something from the last one.
  _watch.Clear();
  CurrentConditionIndex = 0;
  NextCondition();
}

void KovQuest::NextCondition() {
  // Passes over conditions that already hold and stops at the first that does not. With the first
  // two of three holding, it waits at index 2; once that is met, the index becomes 3 and the quest
  // starts. Earlier conditions are not checked again.
  for (; CurrentConditionIndex < std::ssize(_conditions); ++CurrentConditionIndex) {
    CurrentCondition = _conditions[CurrentConditionIndex];
    // Comes before `Check`, so that the condition has its quest when it answers.
    CurrentCondition->Construct({this});
    if (!CurrentCondition->Check()) {
      _watch.Add(CurrentCondition->OnMet().Subscribe<&KovQuest::HandleOnCurrentConditionMet>(this));
      return;
    }
  }
  HandleOnAllConditionsMet();
}

void KovQuest::HandleOnCurrentConditionMet(IKovCondition& /*condition*/) {
  _watch.Clear();
  ++CurrentConditionIndex;
  NextCondition();
}

void KovQuest::HandleOnAllConditionsMet() {
  CurrentCondition = nullptr;
  _met.Emit(*this);
  StartQuest();
}

void KovQuest::StartQuest() {
  // Cleared first, or the `Complete` below would return at once for a quest that was completed
  // before.
  _isCompleted.Set(false);
  _isActive.Set(true);
  // Completed goals are skipped, so a quest with the first of three done resumes at the second.
  // With none open it completes without announcing a start.
  const auto goal = FindOpenGoal();
  if (!goal) return Complete();
  // Runs before the start is announced, so listeners find the first goal already under way.
  StartGoal(*goal);
  _started.Emit(*this);
  KovMessageBus::Publish(KovQuestEvents::OnStarted{.Quest = this});
}

Runtime::Ref<Goal::KovGoal> KovQuest::FindOpenGoal() const {
  const auto open =
      std::ranges::find_if(_goals, [](const auto& goal) { return !goal->IsCompleted().Get(); });
  return open == _goals.end() ? nullptr : *open;
}

void KovQuest::StartGoal(Goal::KovGoal& goal) {
  goal.Construct({});
  _watch.Add(goal.OnCompleted().Subscribe<&KovQuest::HandleOnGoalCompleted>(this));
  _watch.Add(goal.OnUpdate().Subscribe<&KovQuest::HandleOnGoalUpdate>(this));
}

void KovQuest::HandleOnGoalCompleted(Goal::IKovGoal& /*goal*/) {
  _watch.Clear();
  // Also completes later goals that already have their amount. With goals that need 3, 0 and 5,
  // finishing the first completes the second here, and the third is started next.
  Evaluate();
  if (_isCompleted.Get()) return;
  if (const auto next = FindOpenGoal()) StartGoal(*next);
}

void KovQuest::HandleOnGoalUpdate(Goal::IKovGoal& /*goal*/) { _updated.Emit(*this); }

float KovQuest::EvaluatePercent() const {
  if (_goals.empty()) return 1;
  float sum = 0;
  // Goals weigh the same and may exceed 1: 1.5 and 0.5 average 1 while the second is still open,
  // so this does not tell whether the quest is complete.
  for (const auto& goal : _goals) sum += goal->EvaluatePercent();
  return sum / static_cast<float>(_goals.size());
}

void KovQuest::Evaluate() {
  if (_isCompleted.Get()) return;
  bool areAllComplete = true;
  for (const auto& goal : _goals) {
    if (goal->IsCompleted().Get()) continue;
    goal->Evaluate();
    // Read again, because `Evaluate` may just have completed the goal.
    areAllComplete &= goal->IsCompleted().Get();
  }
  _updated.Emit(*this);
  KovMessageBus::Publish(KovQuestEvents::OnUpdated{.Quest = this});
  // A watched goal that completes in the loop calls back into `Evaluate`, which may have completed
  // the quest already; `Complete` then returns at once. A quest without goals completes here.
  if (areAllComplete) Complete();
}

void KovQuest::Complete() {
  if (_isCompleted.Get()) return;
  // Set before the signals go out, so that a listener calling `Evaluate` or `Complete` does not
  // set off a second completion.
  _isCompleted.Set(true);
  _isActive.Set(false);
  _completed.Emit(*this);
  KovMessageBus::Publish(KovQuestEvents::OnCompleted{.Quest = this});
}

}  // namespace Kovenza::Engine::Quest::Model
