#pragma once

#include "config/services/KovCustomAssetConfigLoadService.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset {

/// Writes configuration assets to their files. The operations on all of them cover every registered
/// asset; one that fails is logged and the others go on.
class IKovCustomAssetConfigSaveService : public virtual IKovInitializable,
                                         public virtual IKovNamable {
 public:
  /// A failure is a `FileError` and leaves the previous file.
  virtual void Save(const Model::KovCustomAssetConfigBase& config) = 0;
  virtual void SaveAll() = 0;
  /// The values in memory stay, and the next change writes them again.
  virtual void DeleteAllSave() = 0;
  /// Deletes the files, then resets the assets.
  virtual void HardReset() = 0;
};

/// The work of a save service.
class KovCustomAssetConfigSaveComponent : public DesignPatterns::Singleton::KovSingletonComponent,
                                          public virtual IKovCustomAssetConfigSaveService {
 public:
  void Save(const Model::KovCustomAssetConfigBase& config) override;
  void SaveAll() override;
  void DeleteAllSave() override;
  void HardReset() override;

 protected:
  KovCustomAssetConfigSaveComponent() = default;

  /// The one on this scene object, else the global one.
  IKovCustomAssetConfigLoadService& GetLoadService();

 private:
  void ForEachConfig(Runtime::FunctionRef<void(const Model::KovCustomAssetConfigBase&)> action);

  Runtime::Ref<IKovCustomAssetConfigLoadService> _loadService;
};

template <class TInstance, class TConcrete = TInstance>
using KovCustomAssetConfigSaveServiceBase =
    DesignPatterns::Singleton::KovGlobalSingletonBase<TInstance, TConcrete,
                                                      KovCustomAssetConfigSaveComponent>;

class KovCustomAssetConfigSaveService
    : public KovCustomAssetConfigSaveServiceBase<IKovCustomAssetConfigSaveService,
                                                 KovCustomAssetConfigSaveService> {};

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
