#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/core/Context.h"
#include "runtime/core/Ref.h"

namespace Runtime {

class AudioSource;

/// Keeps track of what is playing and tells the device, if there is one, once a frame.
class AudioSystem {
 public:
  using DeviceOpener = std::function<std::unique_ptr<AudioDevice>()>;

  static AudioSystem& Current() { return Shared<AudioSystem>(); }

  /// For the host. `open` runs once, for the first sound, and may give null.
  void SetDeviceOpener(DeviceOpener open) { _openDevice = std::move(open); }

  /// Starts the source's clip and returns the id of its voice.
  std::uint64_t Start(AudioSource& source);

  /// For the frame loop.
  void Update(float realSeconds);
  void SetPaused(bool isPaused);

 private:
  struct Playback {
    Ref<AudioSource> source;
    Voice voice;
    float playedSeconds = 0;
    bool isHeard = false;
  };

  /// Returns false once the playback is over.
  static bool Advance(Playback& playback, float realSeconds);

  DeviceOpener _openDevice;
  std::unique_ptr<AudioDevice> _device;
  std::vector<Playback> _playbacks;
  std::vector<Voice> _voices;
  std::uint64_t _lastVoiceId = 0;
};

}  // namespace Runtime
