/*
 * Places groups and portals on a tile and tells where the next one joins on. Both kinds start from
 * the centre point, raised by the same height offset, and are made children of the tile, so that
 * destroying the tile removes them too.
 */
#include "game/kit/levels/Tile.h"

#include "game/kit/levels/Portal.h"
#include "runtime/core/Random.h"
#include "runtime/graphics/Gizmos.h"
#include "runtime/scene/SceneObject.h"

namespace Stackyard::LevelGeneration {

using namespace Runtime;

void Tile::Describe(TypeBuilder<Tile>& type) {
  type.Field("_spawnRange", &Tile::_spawnRange)
      .Field("_centerPoint", &Tile::_centerPoint)
      .Field("_endPoint", &Tile::_endPoint)
      .Field("_heightOffsetForGroup", &Tile::_heightOffsetForGroup);
}

Vec3 Tile::GetEndPoint() const { return _endPoint->GetPosition(); }

void Tile::SpawnGroup(const Ref<Group>& group) {
  // The range counts to either side of the centre, and its y is used for depth: (3, 5) gives x
  // from -3 to 3 and z from -5 to 5.
  const float x = Random::Current().Range(-_spawnRange.x, _spawnRange.x);
  const float z = Random::Current().Range(-_spawnRange.y, _spawnRange.y);
  const Vec3 position = _centerPoint->GetPosition() + Vec3(x, _heightOffsetForGroup, z);
  const Ref<Group> spawned =
      Instantiate(group, {.position = position, .rotation = AngleAxis(180, Axis::Up)});
  spawned->GetTransform().SetParent(GetTransform());
}

void Tile::SpawnPortal(const Ref<Portal>& portal, LevelGenerator& generator) {
  const Vec3 position = _centerPoint->GetPosition() + Axis::Up * _heightOffsetForGroup;
  const Ref<Portal> spawned = Instantiate(portal, {.position = position, .rotation = Quat()});
  spawned->GetTransform().SetParent(GetTransform());
  // This portal teleports, unlike the one that the generator places near the start.
  spawned->Initialize(generator, true);
}

void Tile::OnDrawGizmosSelected() {
  Gizmos::DrawWireCube(_centerPoint->GetPosition(), {_spawnRange.x, 1, _spawnRange.y},
                       Colors::White);
}

}  // namespace Stackyard::LevelGeneration
