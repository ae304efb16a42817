/*
 * Builds timers and cross-thread calls as small coroutines that StartTask ties to an owner. They
 * hold their callables by value, because they outlive the function that made them.
 */
#include "runtime/async/Timers.h"

#include <algorithm>
#include <atomic>

#include "runtime/core/Error.h"
#include "runtime/core/Object.h"
#include "runtime/core/Time.h"

namespace Runtime {
namespace {

Task<> WaitThenCall(Wait wait, std::function<void()> call) {
  co_await wait;
  call();
}

Task<> Repeat(Lifetime owner, double seconds, FramePhase phase, std::function<void()> call) {
  // With an interval of 1 from time 0, waking at 1.02 still makes the next call due at 2. After a
  // stall until 6 it is due at 6, so missed calls do not pile up.
  for (double due = Time::GetNow() + seconds;; due = std::max(due + seconds, Time::GetNow())) {
    co_await Seconds(due - Time::GetNow(), phase);
    // Guarded inside the loop, so that an error does not end the repetition.
    RunGuarded(owner.GetObject(), call);
  }
}

}  // namespace

Routine Detail::CallAfter(const Object* owner, double seconds, std::function<void()> call) {
  return StartTask(owner, WaitThenCall(Seconds(seconds), std::move(call)));
}

Routine Detail::CallEvery(const Object* owner, double seconds, FramePhase phase,
                          std::function<void()> call) {
  return StartTask(owner, Repeat(Lifetime(owner), seconds, phase, std::move(call)));
}

std::function<void()> MainThreadCall(const Object* owner, std::function<void()> call) {
  const auto isPosted = std::make_shared<std::atomic<bool>>(false);
  StartTask(owner, WaitThenCall(Until([isPosted] { return isPosted->load(); }), std::move(call)));
  // The returned function holds only the flag, so `call` is neither run nor destroyed on the other
  // thread.
  return [isPosted] { isPosted->store(true); };
}

}  // namespace Runtime
