#pragma once

#include <functional>

#include "runtime/async/Task.h"

namespace Runtime {

/// The points of a frame at which waits end.
enum class FramePhase {
  /// In each physics step, after `OnPhysicsStep` and before the simulation.
  PhysicsStep,
  /// After `OnFrame`.
  Update,
  /// After `OnLateFrame`.
  LateUpdate,
};

/// What a `Task` can `co_await` besides another task. Made by the functions below. A wait that
/// suspends never ends in the frame (or step) in which it began.
struct [[nodiscard]] Wait {
  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    Park(*waiter.promise().job, waiter);
  }
  void await_resume() const {}

  void Park(Detail::Job& job, std::coroutine_handle<> waiter) const;

  FramePhase phase = FramePhase::Update;
  double seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame(FramePhase phase = FramePhase::Update) { return {.phase = phase}; }

/// Game time, so it stretches with the time scale. Zero waits one frame.
inline Wait Seconds(double seconds, FramePhase phase = FramePhase::Update) {
  return {.phase = phase, .seconds = seconds};
}

/// Asks `condition` now, and then once a frame until it holds.
inline Wait Until(std::function<bool()> condition, FramePhase phase = FramePhase::Update) {
  return {.phase = phase, .condition = std::move(condition)};
}

}  // namespace Runtime
