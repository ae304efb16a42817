#pragma once

#include <vector>

#include "game/kit/levels/Tile.h"
#include "runtime/scene/Asset.h"

namespace Stackyard::LevelGeneration {

/// Groups of one difficulty.
struct SpawnableGroups {
  static void Describe(Runtime::TypeBuilder<SpawnableGroups>& type);

  std::vector<Runtime::Ref<Group>> Groups;
};

/// What the levels of one theme are made of. Every group is picked at random from its list.
class LevelGeneratorData : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<LevelGeneratorData>& type);

  /// The highest difficulty.
  int GetMaxLevel() const { return static_cast<int>(_spawnableGroups.size()) - 1; }
  Runtime::Ref<Tile> GetTile() const { return _tile; }

  /// Empty for a difficulty that there is no list for.
  Runtime::Ref<Group> GetGroup(int difficulty) const;
  /// Of a random difficulty below the highest, which `randomizedValue` receives.
  Runtime::Ref<Group> GetRandomGroup(int& randomizedValue) const;
  Runtime::Ref<Group> GetLevelEndGroup() const;

 private:
  /// By difficulty.
  std::vector<SpawnableGroups> _spawnableGroups;
  SpawnableGroups _levelEndGroup;
  Runtime::Ref<Tile> _tile;
};

}  // namespace Stackyard::LevelGeneration
