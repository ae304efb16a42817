/*
 * Turns each concrete app config class into one live object, filled from the key-value store or
 * from defaults. On creation the loader walks `GetConfigs`, publishes each object through
 * `BecomeInstance` and keeps it in a shared list. On pause it writes that list back under the same
 * keys, so `GetKey` has to give equal answers on both occasions.
 */
#include "config/app/KovAppConfigLoader.h"

#include <vector>

#include "config/prefs/KovEnumExt.h"
#include "foundation/types/KovTypeUtil.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Find.h"

namespace Kovenza::Engine::Data::Configuration::AppConfig {
namespace {

namespace KovEnumExt = Data::Extensions::KovEnumExt;
using Model::KovAppConfigBase;

// Shares ownership of the configs after the generator has let go of them, and tells `OnPause` what
// to store.
struct LoadedConfigs {
  std::vector<std::shared_ptr<KovAppConfigBase>> configs;
};

Runtime::Generator<const Runtime::TypeInfo*> GetConfigClasses() {
  for (const auto* type : Kovenza::Utils::KovTypeUtil::GetChildrenTypes<KovAppConfigBase>()) {
    if (!type->isAbstract && !type->isGeneric) co_yield type;
  }
}

// The order of registration decides which class holds the bare key, so a class that moves into
// first place changes the keys of both.
std::string GetKey(const Runtime::TypeInfo& type) {
  const std::string key = Runtime::EnumToText(KovAppPrefs::AppConfig);
  return GetConfigClasses().Next() == &type ? key : key + "." + type.fullName;
}

std::shared_ptr<KovAppConfigBase> Create(const Runtime::TypeInfo& type) {
  return std::dynamic_pointer_cast<KovAppConfigBase>(
      std::shared_ptr<Runtime::Object>(type.Construct()));
}

/// The config stored under `key`, or null when nothing usable is stored there.
std::shared_ptr<KovAppConfigBase> Read(const Runtime::TypeInfo& type, const std::string& key) {
  const std::string stored = KovEnumExt::GetString(key);
  if (stored.empty()) return nullptr;
  auto config = Create(type);
  try {
    Json::KovJson::PopulateObject(stored, *config);
    return config;
  } catch (const Runtime::JsonError& error) {
    // A failed parse may leave the object partly filled, so it is dropped and the caller
    // constructs another.
    Runtime::Log::Error("The {} record '{}' is damaged: {}", key, stored, error.what());
    return nullptr;
  }
}

}  // namespace

Runtime::Generator<std::shared_ptr<KovAppConfigBase>> KovAppConfigLoader::GetConfigs() {
  std::vector<Runtime::Ref<IKovConfigLoader>> loaders;
  if (const auto first = Runtime::FindFirst<KovAppConfigLoader>()) {
    loaders = first->GetComponents<IKovConfigLoader>();
  }

  for (const Runtime::TypeInfo* type : GetConfigClasses()) {
    auto config = Read(*type, GetKey(*type));
    const bool isNew = !config;
    if (isNew) config = Create(*type);
    // `SetConfig` has to come before `LoadDefaults`, which fills in the config just set. With no
    // loaders, a new config keeps the values it was constructed with.
    for (const auto& loader : loaders) {
      loader->SetConfig(config.get());
      if (isNew) loader->LoadDefaults();
    }
    co_yield config;
  }
}

void KovAppConfigLoader::OnCreate() {
  for (const auto& config : GetConfigs()) {
    config->BecomeInstance();
    Runtime::Shared<LoadedConfigs>().configs.push_back(config);
  }
}

void KovAppConfigLoader::OnPause(bool isPaused) {
  // Resuming stores nothing; only the change into the paused state does.
  if (!isPaused) return;
  for (const auto& config : Runtime::Shared<LoadedConfigs>().configs) {
    KovEnumExt::SetObject(GetKey(config->GetTypeInfo()), *config);
  }
}

}  // namespace Kovenza::Engine::Data::Configuration::AppConfig
