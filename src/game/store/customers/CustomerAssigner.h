#pragma once

#include "runtime/scene/Component.h"

namespace Kovenza::Casaloft::Engine {

class CustomerManager;

/// Sends a customer to a random shelf every 25 seconds, while the shop has room for one.
class CustomerAssigner : public Runtime::Component {
 public:
  static constexpr float IntervalSeconds = 25;

  static void Describe(Runtime::TypeBuilder<CustomerAssigner>& type);

  /// Nobody comes to a shop without a shelf or without a counter, nor to one that is full.
  void Assign();
  /// The same, for a button.
  void CustomerSpawner() { Assign(); }

 protected:
  void OnCreate() override;

 private:
  Runtime::Ref<Engine::CustomerManager> CustomerManager;
  Runtime::Ref<Runtime::Transform> _instantiatingPoint;
  Runtime::Vec3 _exitPoint;
  float _loadTime = 2;
  float _unloadTime = 2;  ///< Seconds that a customer lingers with a full stack.
};

}  // namespace Kovenza::Casaloft::Engine
