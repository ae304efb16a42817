#pragma once

#include <vector>

#include "game/kit/levels/LevelGeneratorData.h"

namespace Stackyard::LevelGeneration {

/// Lays out a side level as a straight run of tiles, and clears it away again. Nothing is saved.
class LevelGenerator : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<LevelGenerator>& type);

  /// A start tile, `tileLength` tiles with a group each, an end tile and a portal tile.
  /// `difficulty` is a budget: the groups are easy ones at random until only the hardest can still
  /// spend it. `backPortalPoint` is measured from the start; `levelEntrance` is hidden meanwhile.
  void Generate(int level, int difficulty, int tileLength, Runtime::Vec3 tileStartingPoint,
                Runtime::Vec3 backPortalPoint, Runtime::SceneObject& levelEntrance);
  void DestroyLevel();

 private:
  /// A copy that belongs to the level.
  template <class T>
  T& Place(const Runtime::Ref<T>& source, Runtime::Vec3 position);

  /// By level.
  std::vector<Runtime::Ref<LevelGeneratorData>> _datas;
  Runtime::Ref<Portal> _townPortal;

  Runtime::Ref<Runtime::SceneObject> _levelEntrance;
  std::vector<Runtime::Ref<Runtime::SceneObject>> _instantiatedLevel;
};

}  // namespace Stackyard::LevelGeneration
