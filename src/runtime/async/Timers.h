#pragma once

#include <functional>
#include <optional>

#include "runtime/async/Wait.h"
#include "runtime/core/Handler.h"

/// Calls made later or again and again. Each is a task of its `owner`: it goes on while the owner
/// is inactive and ends when that is destroyed. A handler is a callable, or a member function of
/// the owner given as a template argument: `After<&Crate::Open>(this, 2)`. An error in it is logged
/// and ends that call only.
namespace Runtime {

namespace Detail {
Routine CallAfter(const Object* owner, double seconds, std::function<void()> call);
Routine CallEvery(const Object* owner, double seconds, FramePhase phase,
                  std::function<void()> call);
}  // namespace Detail

/// Once, after `seconds` of game time.
template <class Owner, class Handler>
Routine After(Owner* owner, double seconds, Handler handler) {
  return Detail::CallAfter(owner, seconds, Detail::BindHandler<>(std::move(handler)));
}

template <auto Member, class Owner>
Routine After(Owner* owner, double seconds) {
  return After(owner, seconds, Detail::BindMember<Member>(owner));
}

/// Every `seconds` of game time without drift, first after one interval, at most once a frame.
template <class Owner, class Handler>
Routine Every(Owner* owner, double seconds, Handler handler) {
  return Detail::CallEvery(owner, seconds, FramePhase::Update,
                           Detail::BindHandler<>(std::move(handler)));
}

template <auto Member, class Owner>
Routine Every(Owner* owner, double seconds) {
  return Every(owner, seconds, Detail::BindMember<Member>(owner));
}

template <class Owner, class Handler>
Routine EveryPhysicsStep(Owner* owner, Handler handler) {
  return Detail::CallEvery(owner, 0, FramePhase::PhysicsStep,
                           Detail::BindHandler<>(std::move(handler)));
}

template <auto Member, class Owner>
Routine EveryPhysicsStep(Owner* owner) {
  return EveryPhysicsStep(owner, Detail::BindMember<Member>(owner));
}

/// Calls `handler` with what `sample` gives: now, and then in each frame that finds it changed.
template <class Owner, class Sample, class Handler>
Routine ObserveChanges(Owner* owner, Sample sample, Handler handler) {
  using Value = std::remove_cvref_t<decltype(sample())>;
  auto poll = [last = std::make_shared<std::optional<Value>>(), sample,
               call = Detail::BindHandler<const Value&>(std::move(handler))]() mutable {
    const Value value = sample();
    if (*last == value) return;
    *last = value;
    call(value);
  };
  Routine routine = Detail::CallEvery(owner, 0, FramePhase::Update, poll);
  poll();
  return routine;
}

template <auto Member, class Owner, class Sample>
Routine ObserveChanges(Owner* owner, Sample sample) {
  using Value = std::remove_cvref_t<decltype(sample())>;
  return ObserveChanges(owner, std::move(sample), Detail::BindMember<Member, const Value&>(owner));
}

/// A way back to the main thread. Any thread may call the returned function, which it may also
/// copy and drop; `call` then runs once, in the next update phase, if `owner` still exists.
std::function<void()> MainThreadCall(const Object* owner, std::function<void()> call);

}  // namespace Runtime
