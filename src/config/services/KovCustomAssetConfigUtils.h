#pragma once

#include <span>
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

/// The asset of `registered`, other than `config`, whose file `config` would write. Each asset has
/// a file of its own, named after its name and id, so an asset made at run time under the name of
/// another has none.
Runtime::Ref<Model::KovCustomAssetConfigBase> FindFileSharer(
    std::span<const Runtime::Ref<Model::KovCustomAssetConfigBase>> registered,
    const Model::IKovCustomAssetConfigLoadServiceConfig& settings,
    const Model::KovCustomAssetConfigBase& config);

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset::Utils::KovCustomAssetConfigUtils
