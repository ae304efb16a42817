#pragma once

#include <memory>

#include "config/app/KovAppConfig.h"
#include "runtime/core/Generator.h"
#include "runtime/scene/Component.h"

namespace Kovenza::Engine::Data::Configuration::AppConfig {

enum class KovAppPrefs { AppConfig };

/// A component beside the `KovAppConfigLoader` that is handed each app config.
class IKovConfigLoader {
 public:
  virtual ~IKovConfigLoader() = default;

  virtual Runtime::Ref<Model::KovAppConfigBase> GetConfig() const = 0;
  virtual void SetConfig(Runtime::Ref<Model::KovAppConfigBase> config) = 0;
  /// Fills in the config just set, when nothing was stored for it.
  virtual void LoadDefaults() = 0;
};

class IKovConfigurable {
 public:
  virtual ~IKovConfigurable() = default;

  virtual Runtime::Ref<Model::IKovConfig> GetConfig() const = 0;
  virtual void SetConfig(Runtime::Ref<Model::IKovConfig> config) = 0;
};

/// Loads every app config when it is created, and stores them when the application is paused.
///
/// The first registered class is stored as "AppConfig", any other as "AppConfig.<full name>".
class KovAppConfigLoader : public Runtime::Component {
 public:
  /// Reads or creates one app config for each class, and hands it to the `IKovConfigLoader`s beside
  /// the scene's first loader. Stored text that does not fit its class is logged, and that class
  /// starts anew from its defaults.
  static Runtime::Generator<std::shared_ptr<Model::KovAppConfigBase>> GetConfigs();

 protected:
  void OnCreate() override;
  void OnPause(bool isPaused) override;
};

}  // namespace Kovenza::Engine::Data::Configuration::AppConfig
