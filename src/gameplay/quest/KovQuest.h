#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameplay/quest/KovCondition.h"
#include "gameplay/quest/KovGoal.h"

namespace Runtime {
class Sprite;
}

namespace Kovenza::Engine::Quest::Model {

/// How a quest is shown to the player.
struct KovQuestInfo {
  static void Describe(Runtime::TypeBuilder<KovQuestInfo>& type);
  bool operator==(const KovQuestInfo&) const = default;

  Runtime::Ref<Runtime::Sprite> Icon;  ///< From content alone; the saved file leaves it as it is.
  std::string Description;
  bool IsHide = false;
};

/// Saved with its quest, but a change in here does not itself write the file.
struct KovQuestReward {
  static void Describe(Runtime::TypeBuilder<KovQuestReward>& type);

  Runtime::Reactive<bool> IsCollected;
  Runtime::Reactive<int> Currency;
};

/// As a condition, a quest holds while it is not waiting for one of its own.
class IKovQuest : public virtual IO::IKovRootPath, public virtual Condition::Model::IKovCondition {
 public:
  virtual std::vector<Runtime::Ref<Condition::Model::KovCondition>>& Conditions() = 0;
  virtual std::vector<Runtime::Ref<Goal::KovGoal>>& Goals() = 0;

  virtual Runtime::Reactive<int>& Id() = 0;
  virtual Runtime::Reactive<KovQuestInfo>& Info() = 0;
  virtual Runtime::Reactive<std::shared_ptr<KovQuestReward>>& Reward() = 0;
  /// From its start until its completion.
  virtual Runtime::Reactive<bool>& IsActive() = 0;
  virtual Runtime::Reactive<bool>& IsCompleted() = 0;
  /// For the game to set when it hands the reward out.
  virtual Runtime::Reactive<bool>& IsGivenReward() = 0;

  virtual Runtime::Signal<IKovQuest&>& OnStart() = 0;
  virtual Runtime::Signal<IKovQuest&>& OnUpdate() = 0;
  virtual Runtime::Signal<IKovQuest&>& OnComplete() = 0;

  /// The mean of its goals' progress; 1 without goals.
  virtual float EvaluatePercent() const = 0;
  /// Evaluates every open goal, started or not, and completes the quest when none is left.
  virtual void Evaluate() = 0;
  /// Does nothing when it is already complete.
  virtual void Complete() = 0;
};

/// Waits for its conditions in order, then works through its goals one at a time. Its progress is
/// saved, so it resumes at the first open goal.
class KovQuest : public Data::Configuration::CustomAsset::Model::KovCustomAssetConfigBase,
                 public virtual IKovQuest {
 public:
  static void Describe(Runtime::TypeBuilder<KovQuest>& type);

  std::string GetRootPath() const override { return _rootPath; }
  void SetRootPath(std::string rootPath) override { _rootPath = std::move(rootPath); }

  std::vector<Runtime::Ref<Condition::Model::KovCondition>>& Conditions() override {
    return _conditions;
  }
  std::vector<Runtime::Ref<Goal::KovGoal>>& Goals() override { return _goals; }

  Runtime::Reactive<int>& Id() override { return _id; }
  Runtime::Reactive<KovQuestInfo>& Info() override { return _info; }
  Runtime::Reactive<std::shared_ptr<KovQuestReward>>& Reward() override { return _reward; }
  Runtime::Reactive<bool>& IsActive() override { return _isActive; }
  Runtime::Reactive<bool>& IsCompleted() override { return _isCompleted; }
  Runtime::Reactive<bool>& IsGivenReward() override { return _isGivenReward; }

  Runtime::Signal<IKovCondition&>& OnMet() override { return _met; }
  Runtime::Signal<IKovQuest&>& OnStart() override { return _started; }
  Runtime::Signal<IKovQuest&>& OnUpdate() override { return _updated; }
  Runtime::Signal<IKovQuest&>& OnComplete() override { return _completed; }

  /// Begins again at the first condition. A quest without conditions does not start.
  void Construct(const KovDependencies& deps) override;
  bool Check() override { return !CurrentCondition; }
  float EvaluatePercent() const override;
  void Evaluate() override;
  void Complete() override;

  /// The first goal that is not complete, or empty.
  Runtime::Ref<Goal::KovGoal> FindOpenGoal() const;

 protected:
  virtual void NextCondition();
  virtual void HandleOnCurrentConditionMet(IKovCondition& condition);
  virtual void HandleOnAllConditionsMet();
  virtual void StartQuest();
  virtual void HandleOnGoalCompleted(Goal::IKovGoal& goal);
  virtual void HandleOnGoalUpdate(Goal::IKovGoal& goal);

  int CurrentConditionIndex = 0;
  /// The one it is waiting for.
  Runtime::Ref<IKovCondition> CurrentCondition;

 private:
  void StartGoal(Goal::KovGoal& goal);

  Runtime::Reactive<KovQuestInfo> _info;
  Runtime::Reactive<int> _id;
  Runtime::Reactive<bool> _isGivenReward;
  Runtime::Reactive<std::shared_ptr<KovQuestReward>> _reward{std::make_shared<KovQuestReward>()};
  Runtime::Reactive<bool> _isCompleted;
  Runtime::Reactive<bool> _isActive;
  std::vector<Runtime::Ref<Condition::Model::KovCondition>> _conditions;
  std::vector<Runtime::Ref<Goal::KovGoal>> _goals;
  std::string _rootPath = "Data/Quest/";

  /// To the one condition or goal that it is watching.
  Runtime::SubscriptionBag _watch;
  Runtime::Signal<IKovCondition&> _met;
  Runtime::Signal<IKovQuest&> _started;
  Runtime::Signal<IKovQuest&> _updated;
  Runtime::Signal<IKovQuest&> _completed;
};

}  // namespace Kovenza::Engine::Quest::Model
