/*
 * Runs simple visual effects: switching on a prepared object, hopping and pulsing a canvas group.
 * The hop pairs a repeating timer with a short tween per beat, while the pulse is a single endless
 * sequence. Both clear away their previous run before they start anew, so starting twice does not
 * stack them.
 */
#include "foundation/effects/KovEffects.h"

#include "runtime/async/Timers.h"
#include "runtime/canvas/CanvasGroup.h"
#include "runtime/core/FindOnce.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/tween/Tweens.h"

namespace Kovenza::Engine::Effects {

namespace Tweens = Runtime::Tweens;

void KovEffectsPlayer::Describe(Runtime::TypeBuilder<KovEffectsPlayer>& type) {
  type.Field("effects", &KovEffectsPlayer::_effects).Action("Play", &KovEffectsPlayer::Play);
}

void KovEffectsPlayer::Play() { _effects->SetActive(true); }

// Moves the object before switching it on, so that whatever starts on activation starts in the
// right place.
void KovEffectsPlayer::PlayAt(Runtime::Vec3 position) {
  _effects->GetTransform().SetPosition(position);
  Play();
}

void KovBounceEffect::Describe(Runtime::TypeBuilder<KovBounceEffect>& type) {
  type.Field("bounceTime", &KovBounceEffect::BounceTime)
      .Field("bounceHeight", &KovBounceEffect::BounceHeight);
}

void KovBounceEffect::StartBounce() {
  _bouncing.Stop();
  // The first hop starts at once instead of being left to the timer.
  WhenBounce();
  _bouncing = Runtime::Every<&KovBounceEffect::WhenBounce>(this, BounceTime);
}

void KovBounceEffect::StopBounce() { _bouncing.Stop(); }

void KovBounceEffect::WhenBounce() {
  // The timer may be a frame ahead of the last hop, and starting in mid-air would creep upward.
  _hop.Complete();
  Runtime::Transform& transform = GetTransform();
  // Read again for each hop, so an object moved between hops bounces at its new height.
  const float ground = transform.GetPosition().y;
  const float seconds = BounceTime / 2;
  // With the default values and the ground at 2, y rises to 3 in 0.25 seconds and is back at 2
  // after 0.5. InQuad lets the fall gather speed.
  _hop = Runtime::Sequence(transform)
             .Append(Tweens::MoveY(transform, ground + BounceHeight, seconds))
             .Append(Tweens::MoveY(transform, ground, seconds).SetEase(Runtime::Ease::InQuad));
}

void KovContinuousCanvasGroupFadeInOutEffect::Describe(
    Runtime::TypeBuilder<KovContinuousCanvasGroupFadeInOutEffect>& type) {
  using Self = KovContinuousCanvasGroupFadeInOutEffect;
  type.Field("fadeInDuration", &Self::_fadeInDuration)
      .Field("fadeOutDuration", &Self::_fadeOutDuration)
      .Field("canvasGroup", &Self::_canvasGroup);
}

void KovContinuousCanvasGroupFadeInOutEffect::StartEffect() {
  _fadeSequence.Complete();
  // The group is dereferenced next, so one must be set or sit on this object.
  Runtime::FindOnce(_canvasGroup, [this] { return GetComponent<Runtime::CanvasGroup>(); });
  // With the default durations alpha reaches 0 after 0.5 seconds and 1 after a full second, then
  // the loop begins again.
  _fadeSequence = Runtime::Sequence(*_canvasGroup)
                      .Append(Tweens::Fade(*_canvasGroup, 0, _fadeInDuration))
                      .Append(Tweens::Fade(*_canvasGroup, 1, _fadeOutDuration));
  _fadeSequence.SetUnscaled().SetLoops(Runtime::Tween::Endless);
}

}  // namespace Kovenza::Engine::Effects
