#pragma once

#include "runtime/scene/Component.h"

namespace Stackyard::LevelGeneration {

class LevelGenerator;
class Portal;

/// Marks a template of things that stand together on one tile.
class Group : public Runtime::Component {};

/// One stretch of a generated level. What is spawned on it is destroyed with it.
class Tile : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<Tile>& type);

  /// Where the next tile begins.
  Runtime::Vec3 GetEndPoint() const;

  /// At a random place within range, facing the way the player comes from.
  void SpawnGroup(const Runtime::Ref<Group>& group);
  /// The way home, in the middle of the tile.
  void SpawnPortal(const Runtime::Ref<Portal>& portal, LevelGenerator& generator);

 protected:
  void OnDrawGizmosSelected() override;

 private:
  Runtime::Vec2 _spawnRange;  ///< From the centre, along x and z.
  Runtime::Ref<Runtime::Transform> _centerPoint;
  Runtime::Ref<Runtime::Transform> _endPoint;
  float _heightOffsetForGroup = 0;
};

}  // namespace Stackyard::LevelGeneration
