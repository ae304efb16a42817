/*
 * Starts a source's clip through `AudioSystem`, which hands back the id that marks the source as
 * playing.
 */
#include "runtime/audio/AudioSource.h"

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSystem.h"

namespace Runtime {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip);
  type.Field("volume", &AudioSource::volume).Range(0, 1);
  type.Field("pitch", &AudioSource::pitch).Range(Voice::MinPitch, Voice::MaxPitch);
  type.Field("loop", &AudioSource::loop);
  type.Field("playOnEnable", &AudioSource::playOnEnable);
  type.Field("spatial", &AudioSource::spatial);
  type.Field("nearDistance", &AudioSource::nearDistance);
}

void AudioSource::Play() {
  // The new id replaces the old one, so `AudioSystem` drops an earlier playback of this source at
  // its next update.
  if (clip && IsActiveAndEnabled()) _voiceId = AudioSystem::Current().Start(*this);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

}  // namespace Runtime
