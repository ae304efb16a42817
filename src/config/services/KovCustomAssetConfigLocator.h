#pragma once

#include <cstddef>

#include "config/services/KovCustomAssetConfigLoadService.h"
#include "runtime/core/FindOnce.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset {

/// Finds registered configuration assets by class or interface. The first lookup loads them all.
class IKovCustomAssetConfigLocator : public virtual IKovInitializable, public virtual IKovNamable {
 public:
  /// The `T` that was registered first, or empty.
  template <class T>
  Runtime::Ref<T> Get() {
    return GetAll<T>().Next().value_or(nullptr);
  }

  /// Every `T` in the order of registration, as of when the sequence is advanced.
  template <class T>
  Runtime::Generator<Runtime::Ref<T>> GetAll() {
    return Select<T>(GetCustomAssetConfigLoadService());
  }

 protected:
  virtual Runtime::Ref<IKovCustomAssetConfigLoadService> GetCustomAssetConfigLoadService() = 0;

 private:
  template <class T>
  static Runtime::Generator<Runtime::Ref<T>> Select(
      Runtime::Ref<IKovCustomAssetConfigLoadService> service) {
    for (std::size_t i = 0; i < service->GetConfigs().size(); ++i) {
      if (auto config = service->GetConfigs()[i].As<T>()) co_yield config;
    }
  }
};

/// The work of a locator.
class KovCustomAssetConfigLocatorComponent
    : public DesignPatterns::Singleton::KovSingletonComponent,
      public virtual IKovCustomAssetConfigLocator {
 public:
  /// The one that was set, else the global one.
  Runtime::Ref<IKovCustomAssetConfigLoadService> GetCustomAssetConfigLoadService() override {
    return Runtime::FindOnce(_loadService,
                             [] { return KovCustomAssetConfigLoadService::GetInstance(); });
  }
  virtual void SetCustomAssetConfigLoadService(
      Runtime::Ref<IKovCustomAssetConfigLoadService> service) {
    _loadService = std::move(service);
  }

 protected:
  KovCustomAssetConfigLocatorComponent() = default;

 private:
  Runtime::Ref<IKovCustomAssetConfigLoadService> _loadService;
};

template <class TInstance, class TConcrete = TInstance>
using KovCustomAssetConfigLocatorBase =
    DesignPatterns::Singleton::KovGlobalSingletonBase<TInstance, TConcrete,
                                                      KovCustomAssetConfigLocatorComponent>;

class KovCustomAssetConfigLocator
    : public KovCustomAssetConfigLocatorBase<IKovCustomAssetConfigLocator,
                                             KovCustomAssetConfigLocator> {};

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
