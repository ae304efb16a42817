#pragma once

#include <memory>
#include <vector>

#include "runtime/scene/Asset.h"

namespace Runtime {

struct Waveform;

enum class Wave {
  Tone,     ///< A sine at `frequency`.
  Noise,    ///< Noise up to about `frequency`: a rumble when low, a hiss when high.
  Crackle,  ///< Sharp random pops, `frequency` of them a second on average.
};

struct SoundLayer {
  static void Describe(TypeBuilder<SoundLayer>& type);

  Wave wave = Wave::Tone;
  float frequency = 440;  ///< In hertz.
  float volume = 0.5f;
  float decaySeconds = 0;  ///< How long it takes to fall to about a third; 0 holds it.
};

/// A sound, mixed from its layers when it is first played. It is the same in every run.
class AudioClip : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  const std::shared_ptr<const Waveform>& GetWaveform();

 private:
  float _seconds = 1;
  std::vector<SoundLayer> _layers;
  std::shared_ptr<const Waveform> _waveform;
};

}  // namespace Runtime
