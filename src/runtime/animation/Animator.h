#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/animation/ClipPlayer.h"

namespace Runtime {

/// One thing that an animator can be doing.
struct AnimatorState {
  static void Describe(TypeBuilder<AnimatorState>& type);

  /// The trigger parameter that enters this state, from any other.
  std::string trigger;
  /// It plays this clip or, without one, the mixer along the float `parameter`.
  Ref<AnimationClip> clip;
  LinearMixer mixer;
  std::string parameter;
  /// Stays on the last pose of a clip that does not loop, rather than going back to the first
  /// state.
  bool holdsEnd = false;
};

/// A clip player that game code steers through named parameters. It begins in its first state.
/// Parameters are addressed by `Hash` of their name; one that no state names has no effect.
class Animator : public ClipPlayer {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  /// The same for a name in every run.
  static int Hash(std::string_view name);

  /// 0 until it is set.
  float GetFloat(int id) const;
  void SetFloat(int id, float value) { _floats[id] = value; }

  /// A trigger stays set until the frame's animation enters its state. Of several, one is taken per
  /// frame, in the order of the states.
  void SetTrigger(int id) { _triggers.insert(id); }
  void ResetTrigger(int id) { _triggers.erase(id); }
  bool IsTriggerSet(int id) const { return _triggers.contains(id); }
  /// The trigger parameters, in the order of the states.
  std::vector<int> GetTriggers() const;

  std::vector<AnimatorState> states;
  float fadeSeconds = 0.15f;

 protected:
  void Animate(float seconds) override;

 private:
  void Enter(std::size_t index);

  std::map<int, float> _floats;
  std::set<int> _triggers;
  std::size_t _current = 0;
  int _parameterId = 0;
  std::shared_ptr<AnimationState> _playing;
};

}  // namespace Runtime
