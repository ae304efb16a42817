/*
 * Turns a clip's layers into one block of 16-bit samples. `GetWaveform` leaves the work to `Mix`,
 * which runs one `Oscillator` per layer and adds its fading output to a common sum. Only the
 * finished sum is limited to full scale. Voices share ownership of the result.
 */
#include "runtime/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "runtime/audio/AudioDevice.h"
#include "runtime/core/FindOnce.h"
#include "runtime/core/Random.h"

namespace Runtime {
namespace {

constexpr float MaxSeconds = 60;
constexpr float MaxHertz = Waveform::SamplesPerSecond / 2.f;
constexpr double SampleSeconds = 1.0 / Waveform::SamplesPerSecond;
constexpr double PopSeconds = 0.003;
constexpr double NoiseLevel = 0.5;  // Leaves room for the peaks.

/// Gives a layer's samples one after another, at full volume.
class Oscillator {
 public:
  Oscillator(const SoundLayer& layer, Random random)
      : _wave(layer.wave), _cyclesPerSample(layer.frequency * SampleSeconds), _random(random) {}

  // `_state` differs by wave: a tone's phase in radians, the noise filter's last output, or the
  // height of the current pop.
  double Next() {
    const double radiansPerSample = 2 * std::numbers::pi * _cyclesPerSample;
    switch (_wave) {
      case Wave::Tone:
        return std::sin(_state += radiansPerSample);
      case Wave::Noise: {
        // A low-pass filter, with the gain that keeps it equally loud at every frequency.
        const double kept = std::exp(-radiansPerSample);
        // At 440 Hz `kept` is about 0.94 and the gain 0.34. At 0 Hz they are 1 and 0, which is
        // silence.
        _state = _state * kept + _random.Range(-1.f, 1.f) * std::sqrt(1 - kept * kept);
        return _state * NoiseLevel;
      }
      case Wave::Crackle:
        // Each sample keeps about 0.992 of the height, so 3 ms, some 132 samples, leave about a
        // third.
        _state *= 1 - SampleSeconds / PopSeconds;
        // At 440 Hz the chance is about 1% a sample. A new pop replaces the old one, so heights do
        // not add up.
        if (_random.Value() < _cyclesPerSample) _state = _random.Value();
        return _state * _random.Range(-1.f, 1.f);
    }
    return 0;
  }

 private:
  Wave _wave;
  double _cyclesPerSample;
  Random _random;
  double _state = 0;
};

Waveform Mix(std::span<const SoundLayer> layers, float seconds) {
  std::vector<double> sum(std::lround(seconds * Waveform::SamplesPerSecond));
  Random random;
  for (const SoundLayer& layer : layers) {
    Oscillator oscillator(layer, random.Fork());
    // The factor for one sample: with `decaySeconds` at 1, 44,100 of them multiply to about 0.37.
    // Zero must not reach the division.
    const double decay = layer.decaySeconds > 0 ? std::exp(-SampleSeconds / layer.decaySeconds) : 1;
    double volume = layer.volume;
    for (double& sample : sum) sample += oscillator.Next() * (volume *= decay);
  }

  Waveform waveform;
  waveform.samples.reserve(sum.size());
  for (const double sample : sum) {
    // Two layers may sum to 1.6, which would not fit the integer without the clamp.
    waveform.samples.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0, 1.0) *
                                                         std::numeric_limits<std::int16_t>::max()));
  }
  return waveform;
}

}  // namespace

void SoundLayer::Describe(TypeBuilder<SoundLayer>& type) {
  type.Field("wave", &SoundLayer::wave);
  type.Field("frequency", &SoundLayer::frequency).Range(0, MaxHertz);
  type.Field("volume", &SoundLayer::volume).Range(0, 1);
  type.Field("decaySeconds", &SoundLayer::decaySeconds).Range(0, MaxSeconds);
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Field("seconds", &AudioClip::_seconds).Range(0, MaxSeconds);
  type.Field("layers", &AudioClip::_layers);
}

const std::shared_ptr<const Waveform>& AudioClip::GetWaveform() {
  return Runtime::FindOnce(_waveform,
                           [this] { return std::make_shared<Waveform>(Mix(_layers, _seconds)); });
}

}  // namespace Runtime
