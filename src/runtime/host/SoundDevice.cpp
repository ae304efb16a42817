/*
 * Plays the current set of voices through OpenAL. `Update` receives the whole set each time and
 * matches it by voice id: sources of voices that are gone are deleted, known ones follow their
 * voice, and new ones start. Samples are uploaded once per waveform into a `Buffer` that its
 * sources share. The AL calls work on the context that the constructor makes current.
 */
#include "runtime/host/SoundDevice.h"

#include <algorithm>

#include "runtime/core/Error.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Log.h"

namespace Runtime {

class SoundDevice::Buffer {
 public:
  explicit Buffer(const Waveform& waveform) {
    const std::span samples(waveform.samples);
    alGenBuffers(1, &_name);
    // OpenAL copies the samples here, so the buffer does not depend on the waveform afterwards.
    alBufferData(_name, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), Waveform::SamplesPerSecond);
  }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &_name); }

  ALint GetName() const { return static_cast<ALint>(_name); }

 private:
  ALuint _name = 0;
};

/// When OpenAL has run out of sources the name stays 0, which it ignores: that voice is silent.
class SoundDevice::Source {
 public:
  Source(std::shared_ptr<Buffer> buffer, const Voice& voice) : _buffer(std::move(buffer)) {
    alGenSources(1, &_name);
    alSourcei(_name, AL_BUFFER, _buffer->GetName());
    // Set before playing, so that the first samples already have the right volume, pitch and
    // direction.
    Follow(voice);
    alSourcePlay(_name);
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  // The source is deleted before `_buffer` is released, because OpenAL refuses to delete a buffer
  // that a source still uses.
  ~Source() { alDeleteSources(1, &_name); }

  void Follow(const Voice& voice) {
    alSourcef(_name, AL_GAIN, voice.volume);
    alSourcef(_name, AL_PITCH, voice.pitch);
    alSourcei(_name, AL_LOOPING, voice.isLooping);
    // OpenAL's listener looks along -z.
    alSource3f(_name, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
  }

  void SetPaused(bool isPaused) {
    ALint state = AL_STOPPED;
    alGetSourcei(_name, AL_SOURCE_STATE, &state);
    // The state decides, because `alSourcePlay` on a stopped source would start it over: a sound
    // that had finished before the pause must stay finished.
    if (isPaused && state == AL_PLAYING) alSourcePause(_name);
    if (!isPaused && state == AL_PAUSED) alSourcePlay(_name);
  }

 private:
  std::shared_ptr<Buffer> _buffer;
  ALuint _name = 0;
};

std::unique_ptr<AudioDevice> SoundDevice::Open(const char* name) {
  try {
    // `alcOpenDevice` gives null when there is no such output, and the constructor turns that into
    // the `Error` caught below.
    return std::make_unique<SoundDevice>(alcOpenDevice(name));
  } catch (const Error& error) {
    Log::Warning("{}; playing without sound", error.what());
    return nullptr;
  }
}

SoundDevice::SoundDevice(ALCdevice* device, const ALCint* attributes)
    : _device(device, &alcCloseDevice),
      _context(device ? alcCreateContext(device, attributes) : nullptr, &alcDestroyContext) {
  if (!_context || !alcMakeContextCurrent(_context.get())) throw Error("No sound device");
  // Distance does not change the volume: `voice.volume` alone sets it, and the position gives just
  // the direction.
  alDistanceModel(AL_NONE);
}

SoundDevice::~SoundDevice() {
  // Sources go before the buffers they use, and both while the context is still current. The
  // context is then released, since a current one must not be destroyed; the members after that
  // close context and device in this order.
  _sources.clear();
  _buffers.clear();
  alcMakeContextCurrent(nullptr);
}

void SoundDevice::Update(std::span<const Voice> voices) {
  std::erase_if(_sources, [voices](const auto& entry) {
    return std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
  });
  // A waveform that only this map still holds can never be played again.
  std::erase_if(_buffers, [](const auto& entry) { return entry.first.use_count() == 1; });

  for (const Voice& voice : voices) {
    // A new id gets a null entry here, filled below. A known id keeps the waveform it started
    // with, as `Follow` does not change the buffer.
    auto& source = _sources[voice.id];
    if (source) {
      source->Follow(voice);
    } else {
      source = std::make_unique<Source>(GetBuffer(voice.waveform), voice);
    }
  }
}

void SoundDevice::SetPaused(bool isPaused) {
  for (const auto& [id, source] : _sources) source->SetPaused(isPaused);
}

std::shared_ptr<SoundDevice::Buffer> SoundDevice::GetBuffer(
    const std::shared_ptr<const Waveform>& waveform) {
  // The key compares by pointer, so two waveform objects with equal samples get a buffer each.
  auto& buffer = _buffers[waveform];
  return Runtime::FindOnce(buffer, [&] { return std::make_shared<Buffer>(*waveform); });
}

}  // namespace Runtime
