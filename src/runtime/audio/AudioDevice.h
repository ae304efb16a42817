#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "runtime/core/Math.h"

namespace Runtime {

/// The samples of a sound, in one channel.
struct Waveform {
  static constexpr int SamplesPerSecond = 44'100;

  float GetSeconds() const { return static_cast<float>(samples.size()) / SamplesPerSecond; }

  std::vector<std::int16_t> samples;
};

/// One sound as it is to be heard now.
struct Voice {
  static constexpr float MinPitch = 0.1f;
  static constexpr float MaxPitch = 10;

  std::uint64_t id = 0;  ///< A new one for every start.
  std::shared_ptr<const Waveform> waveform;
  float volume = 1;  ///< From 0 to 1, with the loss over distance.
  float pitch = 1;
  bool isLooping = false;
  Vec3 direction;  ///< In the listener's frame, of length 1; zero for a sound without a place.
};

/// Where sound leaves the program.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Makes `voices` all that is heard: starts the new ones, follows the known and stops the rest.
  virtual void Update(std::span<const Voice> voices) = 0;

  /// Falls silent, and later goes on from the same sample.
  virtual void SetPaused(bool isPaused) = 0;
};

}  // namespace Runtime
