#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/animation/AnimationClip.h"
#include "runtime/scene/Component.h"

namespace Runtime {

/// The controls of one clip or mixer while it plays. Changing a stale one is harmless.
struct AnimationState {
  float speed = 1;
  /// Where a mixer stands between its clips.
  float parameter = 0;
  /// From 0 to 1 through the clip.
  float phase = 0;
};

/// Plays one clip or mixer at a time on the transforms under its object, on game time.
///
/// A part's rest pose is the one it has when a clip first names it, and it returns there while the
/// playing clip leaves it out.
class ClipPlayer : public Component {
 public:
  static void Describe(TypeBuilder<ClipPlayer>& type);

  /// Blends over from the present pose. Asking for what already plays changes nothing and gives the
  /// same state, so it is safe on every frame.
  std::shared_ptr<AnimationState> Play(const Ref<AnimationClip>& clip, float fadeSeconds = 0);
  std::shared_ptr<AnimationState> Play(const LinearMixer& mixer, float fadeSeconds = 0);
  /// Puts every part at rest.
  void Stop();

  /// The clip that counts most in the pose; empty when stopped.
  Ref<AnimationClip> GetClip() const;
  /// A clip that does not loop has reached its end.
  bool HasFinished() const;

  /// For the frame loop: advances every active and enabled player.
  static void AnimateAll();

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  virtual void Animate(float seconds);

 private:
  struct Part {
    std::string path;
    Ref<Transform> transform;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
    PoseOffset shown;
    PoseOffset fadingFrom;
  };

  /// The two entries around the parameter, and how much the second counts.
  struct Blend {
    std::size_t low, high;
    float weight;
  };

  std::shared_ptr<AnimationState> Start(std::span<const LinearMixer::Entry> entries,
                                        float parameter, float fadeSeconds);
  void AddPart(const std::string& path);
  Blend GetBlend() const;
  static void Show(Part& part, const PoseOffset& pose);

  /// Plays from the first frame unless something else does by then.
  Ref<AnimationClip> _clip;

  std::vector<Part> _parts;
  std::vector<LinearMixer::Entry> _entries;
  /// For each entry, for each part, its track or none.
  std::vector<std::vector<std::optional<PreparedTrack>>> _tracks;
  std::shared_ptr<AnimationState> _state;
  float _fadeSeconds = 0;
  float _fadeSecondsLeft = 0;
};

}  // namespace Runtime
