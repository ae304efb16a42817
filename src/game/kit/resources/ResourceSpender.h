#pragma once

#include <vector>

#include "game/kit/items/ObjectPoolerSO.h"
#include "game/kit/saving/Saveables.h"

namespace Stackyard {

namespace Pickables {
/// Marks a coin that is thrown for show.
class PickableResource : public Runtime::Component {};
}  // namespace Pickables

namespace DataAssets::Pools {
class PickableResourcePoolerSO : public ObjectPoolerSO<Pickables::PickableResource> {};
}  // namespace DataAssets::Pools

/// Pays out resources, throwing a coin now and then. It also marks the one carrier who may pay at
/// unlock zones.
class ResourceSpender : public Runtime::Component {
 public:
  /// A resource is known by the pool of its coins.
  using Resource = Runtime::Ref<DataAssets::Pools::PickableResourcePoolerSO>;

  static constexpr int VISUAL_FEEDBACK_SPAWN_RATE_MAX = 40;

  static void Describe(Runtime::TypeBuilder<ResourceSpender>& type);

  /// Both throw an `ArgumentError` for a resource that this spender does not hold.
  void Spend(const Resource& pickableResource, int amount,
             const Runtime::Transform& moneyTargetPoint);
  int GetRuntimeIntValue(const Resource& pool) const { return GetVariable(pool).GetRuntimeValue(); }

 private:
  struct ResourceSpenderData {
    static void Describe(Runtime::TypeBuilder<ResourceSpenderData>& type);

    Resource SpendingResourcePool;
    Runtime::Ref<DataAssets::SaveableRuntimeIntVariable> ResourceVariable;
  };

  DataAssets::SaveableRuntimeIntVariable& GetVariable(const Resource& pool) const;
  void ThrowCoin(const Resource& pool, const Runtime::Transform& target);

  std::vector<ResourceSpenderData> _resourceSpenderDatas;
  /// At the maximum every payment throws a coin; each step below it skips one more.
  int _visualFeedbackSpawnRate = 0;
  float _jumpHeight = 0;
  float _jumpDuration = 0;  ///< Seconds.
  int _spawnCount = 0;      ///< Payments since the last coin.
};

}  // namespace Stackyard
