#pragma once

#include "foundation/singletons/KovSingletonBase.h"
#include "runtime/core/FindOnce.h"

namespace Kovenza::Engine::DesignPatterns::Singleton {

/// A component that dies with its scene and is found or created anew in the next. Duplicates are
/// left alone: the first one found stays the instance for as long as it lives.
template <class TInstance, class TConcrete = TInstance, class TBase = KovSingletonComponent>
class KovSceneSingletonBase : public KovSingletonBase<TInstance, TConcrete, TBase> {
 public:
  static Runtime::Ref<TInstance> GetInstance() {
    Runtime::Ref<TConcrete>& instance = Runtime::Shared<Holder>().instance;
    return Runtime::FindOnce(instance, [] { return KovSceneSingletonBase::CreateNewInstance(); });
  }

  /// The instance last handed out, while it lives. It creates nothing, and so suits `OnDestroy`.
  static Runtime::Ref<TInstance> GetExistingInstance() {
    return Runtime::Shared<Holder>().instance;
  }

 protected:
  void OnCreate() override {
    if (this->IsAutoInitialized()) GetInstance();
    TBase::OnCreate();
  }

 private:
  struct Holder {
    Runtime::Ref<TConcrete> instance;
  };
};

}  // namespace Kovenza::Engine::DesignPatterns::Singleton
