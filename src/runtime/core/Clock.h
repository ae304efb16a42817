#pragma once

#include <cstdint>

namespace Runtime {

/// The state behind `Time`. Only the frame loop advances it.
struct Clock {
  static constexpr float StepSeconds = 0.02f;
  /// A longer frame (a hitch, a debugger) counts as this long, which bounds the physics catch-up.
  static constexpr float LongestFrameSeconds = 0.1f;

  void BeginFrame(float realSeconds);

  /// Enters the next physics step that this frame owes. False, and back to frame time, when none.
  bool NextPhysicsStep();

  double now = 0;
  double unscaledNow = 0;
  /// Game time that physics has not simulated yet; under one step once the frame's steps have run.
  double unsimulated = 0;
  float delta = 0;
  float frameDelta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  std::int64_t step = 0;
  int targetFrameRate = 60;
};

}  // namespace Runtime
