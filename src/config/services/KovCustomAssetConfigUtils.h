#pragma once

#include <string_view>

#include "config/assets/KovCustomAssetConfigBase.h"
#include "config/store/KovCustomAssetConfigLoadServiceConfig.h"
#include "runtime/core/Generator.h"

/// Finds configuration assets. Templates are always left out.
namespace Kovenza::Engine::Data::Configuration::CustomAsset::Utils::KovCustomAssetConfigUtils {

using Configs = Runtime::Generator<Runtime::Ref<Model::KovCustomAssetConfigBase>>;

inline constexpr std::string_view DefaultConfigName = Model::KovCustomAssetConfigBase::DefaultName;
inline constexpr std::string_view ResourceFolder = "Data/Configuration";

/// The storage settings that the game ships, if any.
Runtime::Ref<Model::KovCustomAssetConfigLoadServiceConfigBase> LoadServiceConfig();

/// Those in `ResourceFolder` and below.
Configs GetResourcesConfigs();
/// Those in memory now, whatever loaded them.
Configs GetLoadedConfigs();
/// Those of the resources, then the others in memory.
Configs GetConfigs();

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Utils::KovCustomAssetConfigUtils
