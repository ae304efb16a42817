/*
 * Draws groups at random from lists whose index is their difficulty, which is also what a group
 * costs the generator's budget.
 */
#include "game/kit/levels/LevelGeneratorData.h"

#include "runtime/core/Random.h"

namespace Stackyard::LevelGeneration {

using namespace Runtime;

void SpawnableGroups::Describe(TypeBuilder<SpawnableGroups>& type) {
  type.Field("Groups", &SpawnableGroups::Groups);
}

void LevelGeneratorData::Describe(TypeBuilder<LevelGeneratorData>& type) {
  type.Field("_spawnableGroups", &LevelGeneratorData::_spawnableGroups)
      .Field("_levelEndGroup", &LevelGeneratorData::_levelEndGroup)
      .Field("_tile", &LevelGeneratorData::_tile);
}

Ref<Group> LevelGeneratorData::GetGroup(int difficulty) const {
  // With no lists GetMaxLevel is -1, so this turns away every difficulty before the index is used.
  if (difficulty < 0 || difficulty > GetMaxLevel()) return nullptr;
  return Random::Current().Pick(_spawnableGroups[difficulty].Groups);
}

Ref<Group> LevelGeneratorData::GetRandomGroup(int& randomizedValue) const {
  // The drawn difficulty goes back to the caller, which has to subtract it from its budget.
  randomizedValue = Random::Current().Range(0, GetMaxLevel());
  return GetGroup(randomizedValue);
}

Ref<Group> LevelGeneratorData::GetLevelEndGroup() const {
  return Random::Current().Pick(_levelEndGroup.Groups);
}

}  // namespace Stackyard::LevelGeneration
