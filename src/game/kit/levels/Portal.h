#pragma once

#include "runtime/scene/Component.h"

namespace Stackyard::LevelGeneration {

class LevelGenerator;

/// Removes the generated level when the player steps in.
class Portal : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<Portal>& type);

  /// One that teleports also puts the player back at the world's origin.
  void Initialize(LevelGenerator& generator, bool shouldTeleport);

 protected:
  void OnTriggerEnter(Runtime::Collider& other) override;

 private:
  Runtime::Ref<LevelGenerator> _levelGenerator;
  bool _shouldTeleport = false;
};

}  // namespace Stackyard::LevelGeneration
