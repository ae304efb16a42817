#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

#include "runtime/async/Wait.h"

namespace Runtime {
class Object;
}

/// Runs an action now if it can, else later without holding up the caller. Each returns whether the
/// action has already run.
///
/// The wait is a task of `owner`: it goes on while the owner is inactive and ends, without running
/// the action, when the owner is destroyed. Pass the object the action touches, usually `this`; a
/// null owner gives the wait to the application, for actions that touch nothing that can go. Once
/// `cancellationToken` is stopped the wait ends silently; a later error goes to the log.
namespace Kovenza::AsyncTask::Engine::Utils::KovAsyncTaskUtil {

/// After a delay in game time; at once when that is zero or less.
bool ExecuteOrDelay(const Runtime::Object* owner, std::function<void()> execute, float seconds,
                    Runtime::FramePhase timing = Runtime::FramePhase::Update,
                    std::stop_token cancellationToken = {});
bool ExecuteOrDelay(const Runtime::Object* owner, std::function<void()> execute,
                    std::chrono::duration<double> timeSpan,
                    Runtime::FramePhase timing = Runtime::FramePhase::Update,
                    std::stop_token cancellationToken = {});

/// As soon as `predicate` holds. It is asked now and then once in each pass of `timing`.
bool ExecuteOrWaitUntil(const Runtime::Object* owner, std::function<bool()> predicate,
                        std::function<void()> execute,
                        Runtime::FramePhase timing = Runtime::FramePhase::Update,
                        std::stop_token cancellationToken = {});

}  // namespace Kovenza::AsyncTask::Engine::Utils::KovAsyncTaskUtil
