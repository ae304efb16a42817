#pragma once

#include <string>
#include <vector>

#include "foundation/KovInitializable.h"
#include "foundation/singletons/KovLazy.h"
#include "runtime/content/Resources.h"
#include "runtime/core/Context.h"

namespace Kovenza::Engine::DesignPatterns::Singleton::CustomAsset {

/// A data asset of which the application has one. `TForm::CreateNewInstance` says where it is
/// looked for; derive from one of the two forms below. Main thread only.
template <class TInstance, class TConcrete, class TForm>
class KovCustomAssetSingletonBase : public KovInitializable<Runtime::Asset> {
 public:
  static void Describe(Runtime::TypeBuilder<KovCustomAssetSingletonBase>& type) {
    type.Field("isAutoInitialized", &KovCustomAssetSingletonBase::_isAutoInitialized);
  }

  /// Finds or creates the instance on first use. Only a created one is initialised.
  static Runtime::Ref<TInstance> GetInstance() { return GetLazyInstance().GetValue(); }

 protected:
  static KovLazy<TInstance>& GetLazyInstance() { return Runtime::Shared<Holder>().lazy; }

  static Runtime::Ref<TConcrete> FirstOrNew(const std::vector<Runtime::Ref<TConcrete>>& found) {
    if (!found.empty()) return found.front();
    auto created = Runtime::CreateAsset<TConcrete>();
    created->Initialize();
    return created;
  }

  void OnCreate() override {
    if (IsAutoInitialized()) GetLazyInstance().Create();
  }

 private:
  struct Holder {
    KovLazy<TInstance> lazy{&KovCustomAssetSingletonBase::CreateInForm};
  };

  static Runtime::Ref<TInstance> CreateInForm() { return TForm::CreateNewInstance(); }
};

/// Takes the first `TConcrete` that is in memory.
template <class TInstance, class TConcrete = TInstance>
class KovLoadedCustomAssetSingletonBase
    : public KovCustomAssetSingletonBase<TInstance, TConcrete,
                                         KovLoadedCustomAssetSingletonBase<TInstance, TConcrete>> {
 protected:
  using Base = typename KovLoadedCustomAssetSingletonBase::KovCustomAssetSingletonBase;
  friend Base;

  static Runtime::Ref<TConcrete> CreateNewInstance() {
    return Base::FirstOrNew(Runtime::FindAssets<TConcrete>());
  }
};

/// Takes the first `TConcrete` in a resource folder.
template <class TInstance, class TConcrete = TInstance>
class KovResourcesCustomAssetSingletonBase
    : public KovCustomAssetSingletonBase<
          TInstance, TConcrete, KovResourcesCustomAssetSingletonBase<TInstance, TConcrete>> {
 protected:
  using Base = typename KovResourcesCustomAssetSingletonBase::KovCustomAssetSingletonBase;
  friend Base;

  /// The folder that is searched; all resources while it is empty.
  static std::string& InstanceLookupPath() { return Runtime::Shared<Lookup>().path; }

  static Runtime::Ref<TConcrete> CreateNewInstance() {
    return Base::FirstOrNew(Runtime::Resources::LoadAll<TConcrete>(InstanceLookupPath()));
  }

 private:
  struct Lookup {
    std::string path;
  };
};

}  // namespace Kovenza::Engine::DesignPatterns::Singleton::CustomAsset
