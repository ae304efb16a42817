#pragma once

#include <string>

#include "config/assets/KovCustomAssetConfigBase.h"

namespace Kovenza::Engine::Quest::Goal {

class IKovGoal : public virtual IKovConstructible {
 public:
  virtual Runtime::Reactive<std::string>& Name() = 0;
  virtual Runtime::Reactive<std::string>& Description() = 0;
  virtual Runtime::Reactive<int>& RequiredAmount() = 0;
  virtual Runtime::Reactive<int>& CurrentAmount() = 0;
  virtual Runtime::Reactive<bool>& IsCompleted() = 0;

  virtual Runtime::Signal<IKovGoal&>& OnCompleted() = 0;
  virtual Runtime::Signal<IKovGoal&>& OnUpdate() = 0;

  /// The current amount over the required one, not limited to 1; 1 when nothing is required.
  virtual float EvaluatePercent() const = 0;
  /// Reports the progress, and completes the goal once it has the required amount.
  virtual void Evaluate() = 0;
  /// Does nothing when it is already complete.
  virtual void Complete() = 0;
  /// Completes the goal whatever its amount.
  virtual void Skip() = 0;
};

/// One stage of a quest, saved in a file of its own. A subclass raises `CurrentAmount` as the
/// player makes progress, and calls `Evaluate`.
class KovGoal : public Data::Configuration::CustomAsset::Model::KovCustomAssetConfigBase,
                public virtual IKovGoal {
 public:
  static void Describe(Runtime::TypeBuilder<KovGoal>& type);

  Runtime::Reactive<std::string>& Name() override { return _name; }
  Runtime::Reactive<std::string>& Description() override { return _description; }
  Runtime::Reactive<int>& RequiredAmount() override { return _requiredAmount; }
  Runtime::Reactive<int>& CurrentAmount() override { return _currentAmount; }
  Runtime::Reactive<bool>& IsCompleted() override { return _isCompleted; }

  Runtime::Signal<IKovGoal&>& OnCompleted() override { return _completed; }
  Runtime::Signal<IKovGoal&>& OnUpdate() override { return _updated; }

  /// Runs when its turn comes, and again at each scene start. The amount reached so far is kept.
  void Construct(const KovDependencies& deps) override;
  float EvaluatePercent() const override;
  void Evaluate() override;
  void Complete() override;
  void Skip() override;

 protected:
  KovGoal() = default;

 private:
  Runtime::Reactive<std::string> _name;
  Runtime::Reactive<std::string> _description;
  Runtime::Reactive<int> _requiredAmount;
  Runtime::Reactive<bool> _isCompleted;
  Runtime::Reactive<int> _currentAmount;
  Runtime::Signal<IKovGoal&> _completed;
  Runtime::Signal<IKovGoal&> _updated;
};

}  // namespace Kovenza::Engine::Quest::Goal
