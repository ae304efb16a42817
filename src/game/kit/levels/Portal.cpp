/*
 * Ends a side level when something with an ArcadeIdleMover steps in. Initialize decides which
 * generator is told and whether the player is moved as well.
 */
#include "game/kit/levels/Portal.h"

#include "game/kit/levels/LevelGenerator.h"
#include "game/kit/player/ArcadeIdleMover.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/Transform.h"

namespace Stackyard::LevelGeneration {

using namespace Runtime;

void Portal::Describe(TypeBuilder<Portal>& type) {
  type.Field("_levelGenerator", &Portal::_levelGenerator)
      .Field("_shouldTeleport", &Portal::_shouldTeleport);
}

void Portal::Initialize(LevelGenerator& generator, bool shouldTeleport) {
  _levelGenerator = generator;
  _shouldTeleport = shouldTeleport;
}

void Portal::OnTriggerEnter(Collider& other) {
  if (!other.GetComponent<ArcadeIdleMover>()) return;
  if (_shouldTeleport) other.GetTransform().SetPosition(Vec3());
  // This comes last because it also destroys this portal, whether placed directly or as a tile's
  // child.
  _levelGenerator->DestroyLevel();
}

}  // namespace Stackyard::LevelGeneration
