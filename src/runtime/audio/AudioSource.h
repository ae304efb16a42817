#pragma once

#include <cstdint>

#include "runtime/scene/Component.h"

namespace Runtime {

class AudioClip;

/// Plays a clip from where its object stands, as heard from the main camera. Sound keeps to real
/// time whatever the time scale. Volume, pitch and looping may change while it plays.
class AudioSource : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  /// From the beginning. Nothing happens without a clip, or unless active and enabled.
  void Play();
  void Stop() { _voiceId = 0; }
  /// The same with or without a sound device.
  bool IsPlaying() const { return _voiceId != 0; }

  Ref<AudioClip> clip;
  float volume = 1;  ///< From 0 to 1.
  float pitch = 1;   ///< The speed: 2 is an octave higher.
  bool loop = false;
  bool playOnEnable = false;
  /// Whether it comes from a direction and fades with distance.
  bool spatial = true;
  /// Up to here it has its full volume; at twice the distance, half of it.
  float nearDistance = 10;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class AudioSystem;

  std::uint64_t _voiceId = 0;
};

}  // namespace Runtime
