#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>

#include "runtime/audio/AudioDevice.h"

namespace Runtime {

/// Plays voices through OpenAL. At most one exists at a time.
class SoundDevice final : public AudioDevice {
 public:
  /// The output of this name, or the system's default. Without one it warns and returns null.
  static std::unique_ptr<AudioDevice> Open(const char* name = nullptr);

  /// Takes over an open `device`; `attributes` are those of its context. Throws on a null device.
  explicit SoundDevice(ALCdevice* device, const ALCint* attributes = nullptr);
  ~SoundDevice() override;

  void Update(std::span<const Voice> voices) override;
  void SetPaused(bool isPaused) override;

 private:
  class Buffer;
  class Source;

  std::shared_ptr<Buffer> GetBuffer(const std::shared_ptr<const Waveform>& waveform);

  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> _device;
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> _context;
  std::map<std::shared_ptr<const Waveform>, std::shared_ptr<Buffer>> _buffers;
  std::map<std::uint64_t, std::unique_ptr<Source>> _sources;
};

}  // namespace Runtime
