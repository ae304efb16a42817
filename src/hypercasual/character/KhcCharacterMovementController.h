#pragma once

#include "hypercasual/character/KhcCharacterController.h"

namespace Kovenza::HyperCasual::Engine::Character {

/// Runs its object forward and turns it, in each frame in which a game calls `Move`.
class KhcCharacterMovementController : public KhcCharacterPartsUser,
                                       public virtual IKhcCharacterMovementController {
 public:
  using Settings = KhcCharacterMovementSettings;

  static void Describe(Runtime::TypeBuilder<KhcCharacterMovementController>& type);

  Runtime::Ref<Settings> GetSettings() const override { return _settings; }
  void SetSettings(Runtime::Ref<Settings> settings) override { _settings = settings; }

  void Move() override;
  void Move(float horizontalAxisValue) override { Move(horizontalAxisValue, 0); }
  void Move(float horizontalAxisValue, float verticalAxisValue) override;

 private:
  Runtime::Ref<Settings> _settings;
};

/// Moves in every frame.
class KhcContinuousCharacterMovementController : public KhcCharacterMovementController {
 protected:
  void OnFrame() override { Move(); }
};

}  // namespace Kovenza::HyperCasual::Engine::Character
