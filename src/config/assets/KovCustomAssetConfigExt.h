#pragma once

#include <ranges>

#include "config/assets/KovCustomAssetConfigBase.h"
#include "runtime/core/Generator.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset::Extensions::KovCustomAssetConfigExt {

/// Writes the whole asset to its file, through the global save service.
void Save(const Model::KovCustomAssetConfigBase& config);

/// The `Ref`s of `configs` whose asset is not named like a template, lazily.
template <std::ranges::input_range Configs, class Config = std::ranges::range_value_t<Configs>>
Runtime::Generator<Config> IgnoreDefaults(Configs configs) {
  for (const Config& config : configs) {
    const auto asset = config.template As<Runtime::Asset>();
    if (asset && asset->GetAssetName() != Model::KovCustomAssetConfigBase::DefaultName) {
      co_yield config;
    }
  }
}

template <std::ranges::input_range Configs>
  requires std::convertible_to<std::ranges::range_value_t<Configs>,
                               Runtime::Ref<Model::KovCustomAssetConfigBase>>
auto IgnoreDefaultsByBase(Configs configs) {
  return IgnoreDefaults(std::move(configs));
}

}  // namespace
   // Kovenza::Engine::Data::Configuration::CustomAsset::Extensions::KovCustomAssetConfigExt
