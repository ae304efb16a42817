#pragma once

#include "runtime/scene/Component.h"

namespace Stackyard::LevelGeneration {

class LevelGenerator;

/// The entrance of a side level, which is generated when the player steps in.
class LevelGenerationTrigger : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<LevelGenerationTrigger>& type);

 protected:
  void OnTriggerEnter(Runtime::Collider& other) override;

 private:
  Runtime::Ref<LevelGenerator> _levelGenerator;
  Runtime::Ref<Runtime::Transform> _levelStartingPoint;
  Runtime::Vec3 _backPortalSpawnPoint;  ///< From the starting point.
  int _level = 0;
  int _difficulty = 0;
  int _tileLength = 0;
};

}  // namespace Stackyard::LevelGeneration
