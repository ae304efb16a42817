#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Component.h"

namespace Runtime {
class AnimationClip;
class ClipPlayer;
struct AnimationState;
struct LinearMixer;
}  // namespace Runtime

/// Plays an actor's clips by name. A clip or a clip player that is missing plays nothing.
class SimpleAnimPlayer : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<SimpleAnimPlayer>& type);

  /// At once. Naming the clip that already plays does not restart it.
  void PlayAnimation(std::string_view name);
  /// These two fade in over `_fadeDuration`. A mixer keeps its own pace, whatever `speed` says.
  void PlayAnimation(const Runtime::Ref<Runtime::AnimationClip>& clip);
  void PlayMixer(const Runtime::LinearMixer& transition, float speed = 1);

  void SetStateSpeed(float speed);
  void StopAnimPlayer();

  Runtime::Ref<Runtime::AnimationClip> GetAnimationClipByName(std::string_view name) const;
  /// Of the clip last played by name.
  std::optional<std::string> GetCurrentAnimationName() const;
  Runtime::Transform& GetAnimatorTransform() const;

  std::shared_ptr<Runtime::AnimationState> _currentState;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  /// When content names none, the one on this object or below it.
  Runtime::Ref<Runtime::ClipPlayer> _clipPlayer;
  float _fadeDuration = 0;  ///< Seconds.
  std::vector<Runtime::Ref<Runtime::AnimationClip>> _clips;
  /// Begins with the first clip.
  bool _playDefault = false;
  Runtime::Ref<Runtime::AnimationClip> currentAnimation;
};
