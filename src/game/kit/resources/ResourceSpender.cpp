/*
 * Takes payments out of saved counters and shows some of them as a coin jumping to the target. A
 * payment first finds its variable by the coin pool that stands for the resource, then lowers it,
 * and only then decides whether a coin is due. Coins are for show: the amount is already gone
 * before one is thrown.
 */
#include "game/kit/resources/ResourceSpender.h"

#include "game/kit/items/ArcadeIdleHelper.h"

namespace Stackyard {

using namespace Runtime;

void ResourceSpender::ResourceSpenderData::Describe(TypeBuilder<ResourceSpenderData>& type) {
  type.Field("SpendingResourcePool", &ResourceSpenderData::SpendingResourcePool)
      .Field("ResourceVariable", &ResourceSpenderData::ResourceVariable);
}

void ResourceSpender::Describe(TypeBuilder<ResourceSpender>& type) {
  type.Field("_resourceSpenderDatas", &ResourceSpender::_resourceSpenderDatas)
      .Field("_jumpHeight", &ResourceSpender::_jumpHeight)
      .Field("_jumpDuration", &ResourceSpender::_jumpDuration);
  type.Field("_visualFeedbackSpawnRate", &ResourceSpender::_visualFeedbackSpawnRate)
      .Range(0, VISUAL_FEEDBACK_SPAWN_RATE_MAX);
}

void ResourceSpender::Spend(const Resource& pickableResource, int amount,
                            const Transform& moneyTargetPoint) {
  // Negating as a double keeps even the lowest int in range. The lookup comes first, so an unknown
  // resource throws before anything changes.
  GetVariable(pickableResource).Add(-static_cast<double>(amount));
  if (amount == 0) return;
  // At rate 38 the limit is 40 - 38 = 2: payments one and two return here, and the third throws a
  // coin and resets the count. At rate 40 the limit is 0, so the first payment already passes.
  if (++_spawnCount <= VISUAL_FEEDBACK_SPAWN_RATE_MAX - _visualFeedbackSpawnRate) return;
  _spawnCount = 0;
  ThrowCoin(pickableResource, moneyTargetPoint);
}

void ResourceSpender::ThrowCoin(const Resource& pool, const Transform& target) {
  const Ref<Pickables::PickableResource> coin = pool->TakeFromPool();
  coin->GetTransform().SetPosition(GetTransform().GetPosition());
  // The callback keeps both the pool and the coin referenced until the jump is over and the coin
  // goes back.
  ArcadeIdleHelper::Jump(coin->GetTransform(), target, _jumpHeight, 1, _jumpDuration,
                         [pool, coin] { pool->PutBackToPool(*coin); });
}

DataAssets::SaveableRuntimeIntVariable& ResourceSpender::GetVariable(const Resource& pool) const {
  for (const ResourceSpenderData& data : _resourceSpenderDatas) {
    if (data.SpendingResourcePool == pool) return *data.ResourceVariable;
  }
  throw ArgumentError("{} does not hold this resource", GetDebugName());
}

}  // namespace Stackyard
