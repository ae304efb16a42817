/*
 * Chooses which state a ClipPlayer plays, from triggers and floats that game code sets between
 * frames. Animate first settles the state, then hands the mixer parameter to the shared
 * AnimationState, and last lets the base class move the parts. Without states it behaves as a
 * plain ClipPlayer.
 */
#include "runtime/animation/Animator.h"

#include <cstdint>

namespace Runtime {

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
  type.Field("trigger", &AnimatorState::trigger)
      .Field("clip", &AnimatorState::clip)
      .Field("mixer", &AnimatorState::mixer)
      .Field("parameter", &AnimatorState::parameter)
      .Field("holdsEnd", &AnimatorState::holdsEnd);
}

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Base<ClipPlayer>()
      .Field("states", &Animator::states)
      .Field("fadeSeconds", &Animator::fadeSeconds);
}

// 32-bit FNV-1a.
int Animator::Hash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  // The cast keeps the hash the same whether or not char is signed.
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
  return static_cast<int>(hash);
}

float Animator::GetFloat(int id) const {
  const auto found = _floats.find(id);
  return found == _floats.end() ? 0 : found->second;
}

std::vector<int> Animator::GetTriggers() const {
  std::vector<int> ids;
  for (const AnimatorState& state : states) {
    // States that share a trigger repeat its id in the result.
    if (!state.trigger.empty()) ids.push_back(Hash(state.trigger));
  }
  return ids;
}

void Animator::Animate(float seconds) {
  if (_current < states.size()) {
    // State 0 is where finished states return, so it is not entered again when it ends itself.
    if (!_playing || (HasFinished() && _current != 0 && !states[_current].holdsEnd)) Enter(0);
    for (std::size_t i = 0; i < states.size() && !_triggers.empty(); ++i) {
      // Erasing tests and consumes the trigger in one step.
      if (_triggers.erase(Hash(states[i].trigger)) == 0) continue;
      Enter(i);
      break;
    }
    _playing->parameter = GetFloat(_parameterId);
  }
  ClipPlayer::Animate(seconds);
}

void Animator::Enter(std::size_t index) {
  const AnimatorState& state = states[index];
  const float fade = _playing ? fadeSeconds : 0;
  // Play throws if the state has nothing to play; the members set here then still describe the
  // previous state.
  _playing = state.clip ? Play(state.clip, fade) : Play(state.mixer, fade);
  _parameterId = Hash(state.parameter);
  _current = index;
}

}  // namespace Runtime
