#pragma once

#include "game/store/StoreComponent.h"
#include "runtime/core/Signal.h"

namespace Stackyard {
class ArcadeIdleMover;
namespace Pickables {
class Pickable;
class PickableData;
}  // namespace Pickables
}  // namespace Stackyard

namespace Kovenza::Casaloft::Engine {

class PresentationConfig;

/// A money item. At the player's touch it pays its value times the income rate, jumps into the
/// player's pocket and is gone.
class CollectableMoney : public StoreComponent {
 public:
  static void Describe(Runtime::TypeBuilder<CollectableMoney>& type);

  PresentationConfig& GetPresentationConfig();
  Runtime::Ref<Stackyard::ArcadeIdleMover> GetPlayerTransform();
  /// Empty after the item's first frame.
  Runtime::Ref<Stackyard::Pickables::Pickable> GetPickable() const;

  /// Once, with the item's object, when it has been paid out.
  Runtime::Signal<const Runtime::SceneObject&> Collected;

 protected:
  void OnTriggerEnter(Runtime::Collider& other) override;

 private:
  void JumpTo(Runtime::Vec3 position);

  Runtime::Ref<Stackyard::Pickables::PickableData> PickableData;
  Runtime::Ref<PresentationConfig> presentationConfig;
  Runtime::Ref<Stackyard::ArcadeIdleMover> player;
  bool _isCollected = false;
};

/// Marks an item that the player and the workers may stack.
class HandlePickable : public Runtime::Component {};

}  // namespace Kovenza::Casaloft::Engine
