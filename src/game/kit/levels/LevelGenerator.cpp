/*
 * Builds a side level by chaining tiles, each placed at the end point of the one before, and
 * spends a difficulty budget on their groups. Tiles and the first portal are recorded as they are
 * placed, and DestroyLevel walks that record. Groups and the last portal become children of their
 * tile, so they need no entry of their own.
 */
#include "game/kit/levels/LevelGenerator.h"

#include <cstdint>

#include "game/kit/levels/Portal.h"
#include "runtime/scene/SceneObject.h"

namespace Stackyard::LevelGeneration {

using namespace Runtime;

void LevelGenerator::Describe(TypeBuilder<LevelGenerator>& type) {
  type.Field("_datas", &LevelGenerator::_datas).Field("_townPortal", &LevelGenerator::_townPortal);
}

template <class T>
T& LevelGenerator::Place(const Ref<T>& source, Vec3 position) {
  T& copy = *Instantiate(source, {.position = position, .rotation = Quat()});
  _instantiatedLevel.emplace_back(copy.GetSceneObject());
  return copy;
}

void LevelGenerator::Generate(int level, int difficulty, int tileLength, Vec3 tileStartingPoint,
                              Vec3 backPortalPoint, SceneObject& levelEntrance) {
  // Checked before anything changes, so a bad level leaves the entrance active and nothing placed.
  if (level < 0 || level >= std::ssize(_datas)) throw ArgumentError("There is no level {}", level);
  const LevelGeneratorData& data = *_datas[level];

  _levelEntrance = levelEntrance;
  levelEntrance.SetActive(false);
  Place(_townPortal, tileStartingPoint + backPortalPoint).Initialize(*this, false);

  Vec3 end = tileStartingPoint;
  const auto layTile = [&]() -> Tile& {
    Tile& tile = Place(data.GetTile(), end);
    end = tile.GetEndPoint();
    return tile;
  };

  layTile();
  std::int64_t budget = difficulty;
  for (std::int64_t remaining = tileLength; remaining > 0; --remaining) {
    int spent = data.GetMaxLevel();
    // Random groups are allowed while the hardest ones could more than use up the budget. With a
    // highest difficulty of 3, 4 tiles and a budget of 10, 10 < 12 allows a random group; if it
    // costs 1, then 9 < 9 fails and the last three tiles get the hardest.
    const bool canRelax = budget < remaining * spent;
    layTile().SpawnGroup(canRelax ? data.GetRandomGroup(spent) : data.GetGroup(spent));
    budget -= spent;
  }
  layTile().SpawnGroup(data.GetLevelEndGroup());
  layTile().SpawnPortal(_townPortal, *this);
}

void LevelGenerator::DestroyLevel() {
  if (_levelEntrance) _levelEntrance->SetActive(true);
  for (const Ref<SceneObject>& object : _instantiatedLevel) Destroy(object);
  _instantiatedLevel.clear();
}

}  // namespace Stackyard::LevelGeneration
