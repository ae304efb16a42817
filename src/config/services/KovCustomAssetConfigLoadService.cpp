/*
 * Takes configuration assets through a lazy chain: a finder yields them, `Register` lets the new
 * ones pass, and `LoadInternal` fills each before the next is pulled. The list of registered
 * assets is the shared state: it filters later passes, is searched for file conflicts and is what
 * `Reset` walks. Work on an asset runs guarded, so a failure ends only that asset's turn.
 */
#include "config/services/KovCustomAssetConfigLoadService.h"

#include <algorithm>

#include "runtime/content/Resources.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Log.h"

namespace Kovenza::Engine::Data::Configuration::CustomAsset {
namespace {

namespace ConfigUtils = Utils::KovCustomAssetConfigUtils;
using Model::KovCustomAssetConfigBase;

}  // namespace

void KovCustomAssetConfigLoadComponent::Describe(
    Runtime::TypeBuilder<KovCustomAssetConfigLoadComponent>& type) {
  type.Base<KovSingletonComponent>().Field("config", &KovCustomAssetConfigLoadComponent::_config);
}

void KovCustomAssetConfigLoadComponent::Initialize() {
  Load();
  // The index must be known before the handler is subscribed, because the handler compares each
  // loaded scene with it.
  _initializedSceneBuildIndex = Runtime::Scenes::Current().GetActive().buildIndex;
  RegisterEventHandlers();
  KovSingletonComponent::Initialize();
}

KovStorageSettings KovCustomAssetConfigLoadComponent::GetConfig() {
  // The content's settings go first; without them the defaults serve.
  if (Runtime::FindOnce(_config, [] { return ConfigUtils::LoadServiceConfig(); })) return _config;
  // The defaults have a field of their own, so `_config` holds nothing but settings from the
  // content or from `SetConfig`.
  return Runtime::FindOnce(_defaultConfig, [] {
    return Runtime::CreateAsset<Model::KovCustomAssetConfigLoadServiceConfig>();
  });
}

void KovCustomAssetConfigLoadComponent::SetConfig(const KovStorageSettings& config) {
  _config = config.As<Settings>();
}

void KovCustomAssetConfigLoadComponent::Load() {
  LoadInternal(Register(ConfigUtils::GetConfigs()));
}

void KovCustomAssetConfigLoadComponent::Refresh() {
  LoadInternal(Register(ConfigUtils::GetLoadedConfigs()));
}

void KovCustomAssetConfigLoadComponent::Reset() {
  Foreach([](KovCustomAssetConfigBase& config, const std::filesystem::path&) { config.Reset(); });
}

auto KovCustomAssetConfigLoadComponent::SelectConfigs() -> std::vector<Runtime::Ref<Settings>> {
  return Runtime::Resources::LoadAll<Settings>(ConfigUtils::ResourceFolder);
}

void KovCustomAssetConfigLoadComponent::RegisterEventHandlers() {
  Runtime::Scenes::Current()
      .Loaded.Subscribe<&KovCustomAssetConfigLoadComponent::HandleOnSceneLoaded>(this);
}

void KovCustomAssetConfigLoadComponent::UnRegisterEventHandlers() {
  Runtime::Scenes::Current().Loaded.Unsubscribe(this);
}

void KovCustomAssetConfigLoadComponent::HandleOnSceneLoaded(const Runtime::Scene& scene,
                                                            Runtime::LoadMode /*mode*/) {
  if (scene.buildIndex != _initializedSceneBuildIndex) Refresh();
}

void KovCustomAssetConfigLoadComponent::LoadInternal(Configs configs) {
  const KovCustomAssetConfigLoadServiceConfigJsonConverter converter{GetConfig()};
  ForeachInternal(std::move(configs),
                  [&](KovCustomAssetConfigBase& config, const std::filesystem::path& path) {
                    // The order matters: the range check needs the values from the file, and
                    // `Initialize` must see them corrected. If one step throws, the later ones are
                    // skipped for this asset, yet it stays registered and is not read again by a
                    // later pass.
                    converter.PopulateObjectAtPath(path, config);
                    config.KeepSavedValuesInRange(path);
                    config.Initialize();
                  });
}

auto KovCustomAssetConfigLoadComponent::Register(Configs configs) -> Configs {
  // This is a coroutine, so nothing is registered until the caller pulls. It takes the sequence by
  // value to keep it alive between pulls.
  for (const auto& config : configs) {
    if (std::ranges::count(_configs, config) > 0 || std::ranges::count(_refused, config) > 0) {
      continue;
    }
    if (IsSharingAFile(config)) {
      // Remembering the refused asset lets the check above skip it on later passes, so the error
      // does not come back with every scene load.
      _refused.push_back(config);
      continue;
    }
    // Registered before it is yielded, so a refresh set off while this asset is loading does not
    // take it in twice.
    _configs.push_back(config);
    co_yield config;
  }
}

bool KovCustomAssetConfigLoadComponent::IsSharingAFile(
    const Runtime::Ref<KovCustomAssetConfigBase>& config) {
  if (!config) return false;
  Runtime::Ref<KovCustomAssetConfigBase> sharer;
  // A path that cannot be formed is reported when the asset is visited.
  Runtime::RunGuarded(
      config.Get(), [&] { sharer = ConfigUtils::FindFileSharer(_configs, *GetConfig(), *config); });
  // Also the way out when forming the path threw: `sharer` is still empty then, and the asset is
  // registered as if it had no conflict.
  if (!sharer) return false;
  Runtime::Log::Error(*config,
                      "{} would share the file {} with {}, so it is neither read nor saved: give "
                      "it a name of its own",
                      config->GetDebugName(), GetConfig()->GetFilePath(*config).string(),
                      sharer->GetDebugName());
  return true;
}

void KovCustomAssetConfigLoadComponent::Foreach(Action action) {
  // Walks a copy, because an action may lead to a registration, and growing the list would
  // invalidate the loop's iterators.
  for (const auto& config : KovConfigList(_configs)) Visit(config, action);
}

void KovCustomAssetConfigLoadComponent::ForeachInternal(Configs configs, Action action) {
  for (const auto& config : configs) Visit(config, action);
}

void KovCustomAssetConfigLoadComponent::Visit(const Runtime::Ref<KovCustomAssetConfigBase>& config,
                                              Action action) {
  // The list can hold an empty reference, since `Register` lets one through.
  if (!config) return;
  // The path is formed inside the guard, so an asset without a valid path does not stop the
  // others.
  Runtime::RunGuarded(config.Get(), [&] { action(*config, GetConfig()->GetFilePath(*config)); });
}

}  // namespace Kovenza::Engine::Data::Configuration::CustomAsset
