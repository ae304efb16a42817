/*
 * Keeps a playback for each started sound and gives the device a fresh list of voices. `Start`
 * only records; in `Update`, `Advance` moves the clock, takes over the source's settings through
 * `Follow` and decides whether the sound goes on. The clock runs on real time and the clip's
 * length, so it needs no device.
 */
#include "runtime/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/graphics/Camera.h"
#include "runtime/scene/Transform.h"

namespace Runtime {
namespace {

/// Where `source` stands in the frame of the main camera, or of the world without one.
Vec3 GetOffsetFromListener(const AudioSource& source) {
  const Vec3 position = source.GetTransform().GetPosition();
  const Ref<Camera> camera = Camera::GetMain();
  if (!camera) return position;
  const Transform& listener = camera->GetTransform();
  return Inverse(listener.GetRotation()) * (position - listener.GetPosition());
}

void Follow(const AudioSource& source, Voice& voice) {
  const Vec3 offset = source.spatial ? GetOffsetFromListener(source) : Vec3();
  const float distance = glm::length(offset);
  const float nearDistance = std::max(source.nearDistance, 0.f);
  // With `nearDistance` 10, a distance of 20 gives 0.5. The comparison also keeps a distance of 0
  // out of the division.
  const float falloff = distance > nearDistance ? nearDistance / distance : 1;
  voice.volume = std::clamp(source.volume, 0.f, 1.f) * falloff;
  voice.pitch = std::clamp(source.pitch, Voice::MinPitch, Voice::MaxPitch);
  voice.isLooping = source.loop;
  voice.direction = Normalized(offset);
}

}  // namespace

std::uint64_t AudioSystem::Start(AudioSource& source) {
  _playbacks.push_back({source, {.id = ++_lastVoiceId, .waveform = source.clip->GetWaveform()}});
  return _lastVoiceId;
}

void AudioSystem::Update(float realSeconds) {
  _voices.clear();
  for (auto playback = _playbacks.begin(); playback != _playbacks.end();) {
    if (Advance(*playback, realSeconds)) {
      _voices.push_back(playback++->voice);
    } else {
      playback = _playbacks.erase(playback);
    }
  }
  // The exchange empties the opener before the call, so it is not run again even if it gives null.
  if (_openDevice && !_voices.empty()) _device = std::exchange(_openDevice, {})();
  if (_device) _device->Update(_voices);
}

void AudioSystem::SetPaused(bool isPaused) {
  if (_device) _device->SetPaused(isPaused);
}

bool AudioSystem::Advance(Playback& playback, float realSeconds) {
  auto& [source, voice, playedSeconds, isHeard] = playback;
  // Stopping clears the source's id and playing again changes it; either way this playback is
  // over.
  if (!source || source->_voiceId != voice.id) return false;

  // A voice is first heard at the end of the frame that started it, so that frame does not count.
  if (std::exchange(isHeard, true)) playedSeconds += realSeconds * voice.pitch;
  // Comes after the clock, which thus used the pitch that was in force during the elapsed time.
  Follow(*source, voice);

  const float clipSeconds = voice.waveform->GetSeconds();
  // At 5 s, a loop of 2 s is 1 s in. An empty clip skips this and ends below, even when looping.
  if (voice.isLooping && clipSeconds > 0) playedSeconds = std::fmod(playedSeconds, clipSeconds);
  if (playedSeconds >= clipSeconds) source->Stop();
  return source->IsPlaying();
}

}  // namespace Runtime
