#pragma once

#include "foundation/singletons/KovCustomAssetSingletonBase.h"

namespace Kovenza::HyperCasual::Engine::Level {

/// A place for the settings of a game's boot scene. The kit has none of its own.
class KhcBootSceneLoader : public Kovenza::Engine::DesignPatterns::Singleton::CustomAsset::
                               KovLoadedCustomAssetSingletonBase<KhcBootSceneLoader> {};

}  // namespace Kovenza::HyperCasual::Engine::Level
