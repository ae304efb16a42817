#pragma once

#include "fire/creator/KovFireCreator.h"

namespace Kovenza::Engine::Systems::FireSystem::Test {

/// With left Control held, a left click ignites what is under the mouse and a right click cools it.
class KovFireCreatorTester : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovFireCreatorTester>& type);

  /// Unless one is set, the fire creator on the same object.
  virtual Runtime::Ref<KovFireCreator> GetTarget() const;
  virtual void SetTarget(Runtime::Ref<KovFireCreator> target) { _target = std::move(target); }

  bool isEnabled = false;

 protected:
  void OnFrame() override;

 private:
  Runtime::Ref<KovFireCreator> _target;
};

/// Logs the damage at its position in every frame in which there is any.
class KovFireDamageTester : public Runtime::Component {
 public:
  /// Unless one is set, the first in the scene.
  Runtime::Ref<KovFireCreator> GetFireCreator();
  void SetFireCreator(Runtime::Ref<KovFireCreator> creator) { _fireCreator = std::move(creator); }

 protected:
  void OnFrame() override;

 private:
  Runtime::Ref<KovFireCreator> _fireCreator;
};

}  // namespace Kovenza::Engine::Systems::FireSystem::Test
