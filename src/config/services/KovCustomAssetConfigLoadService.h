#pragma once

#include <filesystem>
#include <vector>

#include "config/services/KovCustomAssetConfigUtils.h"
#include "config/store/KovConfigFiles.h"
#include "foundation/singletons/KovGlobalSingletonBase.h"
#include "runtime/content/Scenes.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset {

using KovConfigList = std::vector<Runtime::Ref<Model::KovCustomAssetConfigBase>>;

/// Registers configuration assets, fills each from its file and initialises it. An asset is read
/// once: from then on its values in memory are the truth.
class IKovCustomAssetConfigLoadService : public virtual IKovInitializable,
                                         public virtual IKovNamable,
                                         public virtual LifeCycle::IKovResettable {
 public:
  /// Never empty: without a settings asset the defaults apply.
  virtual KovStorageSettings GetConfig() = 0;
  /// The registered assets, in the order they were met. It only grows.
  virtual const KovConfigList& GetConfigs() const = 0;

  /// Takes in the assets of the resources and those in memory.
  virtual void Load() = 0;
  /// Takes in the assets that have come into memory since.
  virtual void Refresh() = 0;
};

/// Something that is tuned by a configuration asset.
class IKovCustomAssetConfigurable {
 public:
  virtual ~IKovCustomAssetConfigurable() = default;

  virtual Runtime::Ref<Model::IKovCustomAssetConfig> GetConfig() const = 0;
  virtual void SetConfig(Runtime::Ref<Model::IKovCustomAssetConfig> config) = 0;
};

/// The work of a load service. It loads when it is initialised, and refreshes after every load of a
/// scene other than the one it started in. An asset that fails is logged and the others go on.
class KovCustomAssetConfigLoadComponent : public DesignPatterns::Singleton::KovSingletonComponent,
                                          public virtual IKovCustomAssetConfigLoadService {
 public:
  static void Describe(Runtime::TypeBuilder<KovCustomAssetConfigLoadComponent>& type);

  void Initialize() override;

  KovStorageSettings GetConfig() override;
  /// Anything but a settings asset goes back to the shipped settings.
  virtual void SetConfig(const KovStorageSettings& config);
  const KovConfigList& GetConfigs() const override { return _configs; }

  void Load() override;
  void Refresh() override;
  /// Resets every registered asset.
  void Reset() override;

 protected:
  using Configs = Utils::KovCustomAssetConfigUtils::Configs;
  using Settings = Model::KovCustomAssetConfigLoadServiceConfigBase;
  using Action =
      Runtime::FunctionRef<void(Model::KovCustomAssetConfigBase&, const std::filesystem::path&)>;

  KovCustomAssetConfigLoadComponent() = default;

  /// Every settings asset in the resource folder.
  static std::vector<Runtime::Ref<Settings>> SelectConfigs();

  void OnDestroy() override { UnRegisterEventHandlers(); }

  virtual void SetConfigs(KovConfigList configs) { _configs = std::move(configs); }
  virtual void RegisterEventHandlers();
  virtual void UnRegisterEventHandlers();
  virtual void HandleOnSceneLoaded(const Runtime::Scene& scene, Runtime::LoadMode mode);
  virtual void LoadInternal(Configs configs);

  /// Yields those of `configs` that are new, registering each as it is reached. One that would
  /// share the file of a registered asset is refused with an error, once.
  Configs Register(Configs configs);
  /// Calls `action` with each registered asset, or each of `configs`, and the path of its file.
  void Foreach(Action action);
  void ForeachInternal(Configs configs, Action action);

 private:
  void Visit(const Runtime::Ref<Model::KovCustomAssetConfigBase>& config, Action action);
  bool IsSharingAFile(const Runtime::Ref<Model::KovCustomAssetConfigBase>& config);

  Runtime::Ref<Settings> _config;
  Runtime::Ref<Settings> _defaultConfig;
  KovConfigList _configs;
  KovConfigList _refused;
  int _initializedSceneBuildIndex = -1;
};

template <class TInstance, class TConcrete = TInstance>
using KovCustomAssetConfigLoadServiceBase =
    DesignPatterns::Singleton::KovGlobalSingletonBase<TInstance, TConcrete,
                                                      KovCustomAssetConfigLoadComponent>;

class KovCustomAssetConfigLoadService
    : public KovCustomAssetConfigLoadServiceBase<IKovCustomAssetConfigLoadService,
                                                 KovCustomAssetConfigLoadService> {};

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
