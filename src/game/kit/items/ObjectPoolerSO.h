#pragma once

#include <deque>

#include "runtime/scene/Asset.h"
#include "runtime/scene/SceneObject.h"

namespace Stackyard::DataAssets::Pools {

/// Makes copies of a template and takes them back for reuse. Everything that refers to one pool
/// asset shares its queue.
template <class T>
class ObjectPoolerSO : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<ObjectPoolerSO>& type) {
    type.Field("_maxSize", &ObjectPoolerSO::_maxSize)
        .Field("_behaviour", &ObjectPoolerSO::_behaviour);
  }

  /// An active instance: the one that has waited longest, where it was put back, or a new one.
  virtual Runtime::Ref<T> TakeFromPool() {
    while (!pooledObjectQueue.empty()) {
      const Runtime::Ref<T> instance = std::move(pooledObjectQueue.front());
      pooledObjectQueue.pop_front();
      if (!instance) continue;  // It went with its scene, which the pool outlives.
      instance->GetSceneObject().SetActive(true);
      return instance;
    }
    return Runtime::Instantiate(_behaviour);
  }

  /// Up to `_maxSize` + 1 instances wait; any more are destroyed.
  void PutBackToPool(T& instance) {
    if (std::ssize(pooledObjectQueue) > _maxSize) {
      Runtime::Destroy(instance.GetSceneObject());
      return;
    }
    instance.GetSceneObject().SetActive(false);
    pooledObjectQueue.emplace_back(instance);
  }

 protected:
  ObjectPoolerSO() = default;

  Runtime::Ref<T> _behaviour;

 private:
  int _maxSize = 0;
  std::deque<Runtime::Ref<T>> pooledObjectQueue;
};

}  // namespace Stackyard::DataAssets::Pools
