/*
 * Starts a side level when something with an ArcadeIdleMover steps into the trigger. The
 * configured numbers and places go to the generator together with the trigger's own scene object,
 * which the generator deactivates as the level's entrance.
 */
#include "game/kit/levels/LevelGenerationTrigger.h"

#include "game/kit/levels/LevelGenerator.h"
#include "game/kit/player/ArcadeIdleMover.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/Transform.h"

namespace Stackyard::LevelGeneration {

using namespace Runtime;

void LevelGenerationTrigger::Describe(TypeBuilder<LevelGenerationTrigger>& type) {
  type.Field("_levelGenerator", &LevelGenerationTrigger::_levelGenerator)
      .Field("_levelStartingPoint", &LevelGenerationTrigger::_levelStartingPoint)
      .Field("_backPortalSpawnPoint", &LevelGenerationTrigger::_backPortalSpawnPoint)
      .Field("_level", &LevelGenerationTrigger::_level)
      .Field("_difficulty", &LevelGenerationTrigger::_difficulty)
      .Field("_tileLength", &LevelGenerationTrigger::_tileLength);
}

void LevelGenerationTrigger::OnTriggerEnter(Collider& other) {
  if (!other.GetComponent<ArcadeIdleMover>()) return;
  // The start is read at the moment of entry, while the portal's point goes on as an offset: a
  // start at x = 10 and an offset of 2 put the portal at 12.
  _levelGenerator->Generate(_level, _difficulty, _tileLength, _levelStartingPoint->GetPosition(),
                            _backPortalSpawnPoint, GetSceneObject());
}

}  // namespace Stackyard::LevelGeneration
