#pragma once

#include "runtime/scene/Component.h"
#include "runtime/tween/Tween.h"

namespace Runtime {
class CanvasGroup;
}

namespace Kovenza::Engine::Effects {

/// Switches on a prepared effect object. Switching it off again is up to the effect.
class KovEffectsPlayer : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovEffectsPlayer>& type);

  void Play();
  /// Moves the effect to a world position first.
  void PlayAt(Runtime::Vec3 position);

 private:
  Runtime::Ref<Runtime::SceneObject> _effects;
};

/// Makes its object hop up and down while it is enabled.
class KovBounceEffect : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovBounceEffect>& type);

  virtual void StartBounce();
  /// A hop that has begun still lands.
  virtual void StopBounce();

  float BounceTime = 0.5f;  ///< Seconds for one hop, up and down.
  float BounceHeight = 1;   ///< World units.

 protected:
  void OnEnable() override { StartBounce(); }
  void OnDisable() override { StopBounce(); }

  /// One hop.
  virtual void WhenBounce();

 private:
  Runtime::Routine _bouncing;
  Runtime::Tween _hop;
};

/// Pulses a canvas group from opaque to transparent and back, also while the game is paused. When
/// disabled it leaves the group opaque.
class KovContinuousCanvasGroupFadeInOutEffect : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovContinuousCanvasGroupFadeInOutEffect>& type);

  void StartEffect();
  /// Holds the pulse where it is.
  void StopEffect() { _fadeSequence.Pause(); }
  void RestartEffect() { _fadeSequence.Restart(); }

 protected:
  void OnEnable() override { StartEffect(); }
  void OnDisable() override { _fadeSequence.Complete(); }

 private:
  float _fadeInDuration = 0.5f;   ///< Seconds to become transparent.
  float _fadeOutDuration = 0.5f;  ///< Seconds to become opaque again.
  /// When empty, the one on this object.
  Runtime::Ref<Runtime::CanvasGroup> _canvasGroup;
  Runtime::Sequence _fadeSequence;
};

}  // namespace Kovenza::Engine::Effects
