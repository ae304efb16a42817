#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

#include "runtime/async/Wait.h"

/// Runs an action now if it can, else later without holding up the caller. Each returns whether the
/// action has already run.
///
/// The wait belongs to the application, so the action must not rely on its caller still existing.
/// Once `cancellationToken` is stopped it ends silently; a later error goes to the log.
namespace Kovenza::AsyncTask::Engine::Utils::KovAsyncTaskUtil {

/// After a delay in game time; at once when that is zero or less.
bool ExecuteOrDelay(std::function<void()> execute, float seconds,
                    Runtime::FramePhase timing = Runtime::FramePhase::Update,
                    std::stop_token cancellationToken = {});
bool ExecuteOrDelay(std::function<void()> execute, std::chrono::duration<double> timeSpan,
                    Runtime::FramePhase timing = Runtime::FramePhase::Update,
                    std::stop_token cancellationToken = {});

/// As soon as `predicate` holds. It is asked now and then once in each pass of `timing`.
bool ExecuteOrWaitUntil(std::function<bool()> predicate, std::function<void()> execute,
                        Runtime::FramePhase timing = Runtime::FramePhase::Update,
                        std::stop_token cancellationToken = {});

}  // namespace Kovenza::AsyncTask::Engine::Utils::KovAsyncTaskUtil
