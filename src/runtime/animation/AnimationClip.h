#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "runtime/scene/Asset.h"

namespace Runtime {

/// How far a part is from its rest pose, so that one clip fits rigs of any build.
struct PoseOffset {
  Vec3 position{0};
  Quat rotation;  ///< About the part's own axes; none to begin with.
  Vec3 scale{1};
};

/// Turns by the shorter way.
PoseOffset Lerp(const PoseOffset& from, const PoseOffset& to, float t);

/// The keys of one part. Each list is spread evenly over the clip, and may be empty.
struct AnimationTrack {
  static void Describe(TypeBuilder<AnimationTrack>& type);

  std::vector<Vec3> position;
  std::vector<Vec3> rotation;  ///< Euler angles about the part's own axes.
  std::vector<Vec3> scale;
};

/// A track made ready to sample on every frame, for a clip that loops or not: a list whose keys
/// are all alike keeps one, the turns are quaternions, and the curve from each key to the next is
/// worked out once.
class PreparedTrack {
 public:
  PreparedTrack(const AnimationTrack& track, bool isLoop);

  /// Follows a smooth curve through the keys. `phase` runs from 0 to 1; a loop returns to its first
  /// key by itself.
  PoseOffset Sample(float phase) const;

 private:
  /// Each segment as the powers of its curve's parameter.
  template <class T>
  using Segments = std::vector<std::array<T, 4>>;

  Segments<Vec3> _position;
  Segments<Quat> _rotation;
  Segments<Vec3> _scale;
  bool _isLoop;
};

/// Keyframes for a hierarchy of transforms. The clip's name is its asset name.
class AnimationClip : public Asset {
 public:
  static void Describe(TypeBuilder<AnimationClip>& type);

  float seconds = 1;
  /// A clip that does not loop holds its last keys.
  bool isLoop = true;
  /// By the part's path from the object that plays the clip. Parts that a rig lacks are skipped.
  std::map<std::string, AnimationTrack> tracks;
};

/// Clips along one parameter. The two on either side of it are blended, in step with each other.
struct LinearMixer {
  struct Entry {
    static void Describe(TypeBuilder<Entry>& type);
    bool operator==(const Entry&) const = default;

    Ref<AnimationClip> clip;
    float threshold = 0;
  };

  static void Describe(TypeBuilder<LinearMixer>& type);

  /// By rising threshold.
  std::vector<Entry> clips;
  /// The value that the parameter starts with.
  float parameter = 0;
};

}  // namespace Runtime
