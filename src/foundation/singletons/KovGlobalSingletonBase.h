#pragma once

#include "foundation/singletons/KovLazy.h"
#include "foundation/singletons/KovSingletonBase.h"

namespace Kovenza::Engine::DesignPatterns::Singleton {

/// A component of which the application has one, across all scene loads. A copy that is created
/// after the instance was first asked for destroys its whole scene object.
///
///     class Shop : public KovGlobalSingletonBase<IShop, Shop>, public virtual IShop { ... };
template <class TInstance, class TConcrete = TInstance, class TBase = KovSingletonComponent>
class KovGlobalSingletonBase : public KovSingletonBase<TInstance, TConcrete, TBase> {
 public:
  /// Finds or creates the instance on first use. Its own `Initialize` must not call this.
  static Runtime::Ref<TInstance> GetInstance() { return GetLazyInstance().GetValue(); }

 protected:
  static KovLazy<TInstance>& GetLazyInstance() { return Runtime::Shared<Holder>().lazy; }

  void OnCreate() override {
    KovLazy<TInstance>& lazy = GetLazyInstance();
    if (this->IsAutoInitialized()) lazy.Create();
    if (lazy.IsValueCreated() && lazy.GetValue().GetObject() != this) {
      Runtime::Destroy(this->GetSceneObject());
      return;
    }
    this->GetSceneObject().KeepAcrossScenes();
    TBase::OnCreate();
  }

 private:
  struct Holder {
    KovLazy<TInstance> lazy{&KovGlobalSingletonBase::CreateNewInstance};
  };
};

}  // namespace Kovenza::Engine::DesignPatterns::Singleton
