#pragma once

#include "foundation/KovInterfaces.h"
#include "runtime/core/Signal.h"
#include "runtime/scene/Asset.h"

namespace Kovenza::Engine::Quest::Model {
class IKovQuest;
}

namespace Kovenza::Engine::Quest::Condition::Model {

class IKovCondition : public virtual IKovConstructible {
 public:
  virtual Runtime::Signal<IKovCondition&>& OnMet() = 0;
  /// Whether the condition holds now.
  virtual bool Check() = 0;
};

/// Something a quest waits for before it starts. A subclass answers `Check`, and calls
/// `InvokeOnMet` when that becomes true. Nothing of a condition is saved.
class KovCondition : public Runtime::Asset, public virtual IKovCondition {
 public:
  Runtime::Signal<IKovCondition&>& OnMet() override { return _met; }

  /// Runs when its turn comes, with its quest among `deps`.
  void Construct(const KovDependencies& deps) override;

 protected:
  virtual void InvokeOnMet() { _met.Emit(*this); }

  Runtime::Ref<Engine::Quest::Model::IKovQuest> Quest;

 private:
  Runtime::Signal<IKovCondition&> _met;
};

}  // namespace Kovenza::Engine::Quest::Condition::Model
