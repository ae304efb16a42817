/*
 * Turns a clip name, a clip or a mixer into a call on the ClipPlayer and keeps the state that the
 * call returns, which SetStateSpeed then changes. OnCreate settles the clip player before OnStart
 * may play the default clip. Only a play by name records the clip whose name
 * GetCurrentAnimationName gives.
 */
#include "game/kit/animation/SimpleAnimPlayer.h"

#include "runtime/animation/ClipPlayer.h"
#include "runtime/core/FindOnce.h"

using namespace Runtime;

void SimpleAnimPlayer::Describe(TypeBuilder<SimpleAnimPlayer>& type) {
  type.Field("_clipPlayer", &SimpleAnimPlayer::_clipPlayer)
      .Field("_fadeDuration", &SimpleAnimPlayer::_fadeDuration)
      .Field("_clips", &SimpleAnimPlayer::_clips)
      .Field("_playDefault", &SimpleAnimPlayer::_playDefault);
}

void SimpleAnimPlayer::OnCreate() {
  Runtime::FindOnce(_clipPlayer, [this] { return GetComponentInChildren<ClipPlayer>(); });
}

void SimpleAnimPlayer::OnStart() {
  // Goes through the play by name, so the default clip gets no fade time and is recorded as
  // current.
  if (_playDefault && !_clips.empty()) PlayAnimation(_clips.front()->GetAssetName());
}

void SimpleAnimPlayer::PlayAnimation(std::string_view name) {
  const Ref<AnimationClip> clip = GetAnimationClipByName(name);
  if (!clip || !_clipPlayer) return;
  _currentState = _clipPlayer->Play(clip);
  currentAnimation = clip;
}

void SimpleAnimPlayer::PlayAnimation(const Ref<AnimationClip>& clip) {
  if (clip && _clipPlayer) _currentState = _clipPlayer->Play(clip, _fadeDuration);
}

void SimpleAnimPlayer::PlayMixer(const LinearMixer& transition, float /*speed*/) {
  if (_clipPlayer) _currentState = _clipPlayer->Play(transition, _fadeDuration);
}

void SimpleAnimPlayer::SetStateSpeed(float speed) {
  // Acts on the state of the latest play, so call it after playing; before the first play it does
  // nothing.
  if (_currentState) _currentState->speed = speed;
}

void SimpleAnimPlayer::StopAnimPlayer() {
  if (_clipPlayer) _clipPlayer->Stop();
}

Ref<AnimationClip> SimpleAnimPlayer::GetAnimationClipByName(std::string_view name) const {
  for (const Ref<AnimationClip>& clip : _clips) {
    // Entries may be empty, and of two clips with one name the earlier wins.
    if (clip && clip->GetAssetName() == name) return clip;
  }
  return nullptr;
}

std::optional<std::string> SimpleAnimPlayer::GetCurrentAnimationName() const {
  if (!currentAnimation) return std::nullopt;
  return currentAnimation->GetAssetName();
}

Transform& SimpleAnimPlayer::GetAnimatorTransform() const { return _clipPlayer->GetTransform(); }
