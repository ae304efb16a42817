/*
 * Runs an action during the call when its condition is already met, and otherwise hands a
 * coroutine to StartTask and returns false. ExecuteAfter serves the delay and ExecuteWhen the
 * predicate. Both take their arguments by value, because the coroutine frame must keep them after
 * the caller has returned.
 */
#include "foundation/utils/KovAsyncTaskUtil.h"

#include <utility>

namespace Kovenza::AsyncTask::Engine::Utils::KovAsyncTaskUtil {
namespace {

using Runtime::FramePhase;

// The token is read once, after the full delay. Stopping it earlier drops the action but does not
// shorten the wait.
Runtime::Task<> ExecuteAfter(double seconds, std::function<void()> execute, FramePhase timing,
                             std::stop_token token) {
  co_await Runtime::Seconds(seconds, timing);
  if (!token.stop_requested()) execute();
}

Runtime::Task<> ExecuteWhen(std::function<bool()> predicate, std::function<void()> execute,
                            FramePhase timing, std::stop_token token) {
  // The caller has just found the predicate false, so the loop waits a frame before asking again.
  // Checking the token first means that a stopped wait calls neither the predicate nor the action.
  do {
    co_await Runtime::NextFrame(timing);
    if (token.stop_requested()) co_return;
  } while (!predicate());
  execute();
}

}  // namespace

bool ExecuteOrDelay(const Runtime::Object* owner, std::function<void()> execute, float seconds,
                    FramePhase timing, std::stop_token cancellationToken) {
  return ExecuteOrDelay(owner, std::move(execute), std::chrono::duration<double>(seconds), timing,
                        std::move(cancellationToken));
}

bool ExecuteOrDelay(const Runtime::Object* owner, std::function<void()> execute,
                    std::chrono::duration<double> timeSpan, FramePhase timing,
                    std::stop_token cancellationToken) {
  // This path consults neither owner nor token, so even an already stopped token does not hold the
  // action back, and an exception from it reaches the caller.
  if (timeSpan.count() <= 0) {
    execute();
    return true;
  }
  Runtime::StartTask(owner, ExecuteAfter(timeSpan.count(), std::move(execute), timing,
                                         std::move(cancellationToken)));
  return false;
}

bool ExecuteOrWaitUntil(const Runtime::Object* owner, std::function<bool()> predicate,
                        std::function<void()> execute, FramePhase timing,
                        std::stop_token cancellationToken) {
  // As with a zero delay, a predicate that holds at once runs the action whatever the token says.
  if (predicate()) {
    execute();
    return true;
  }
  Runtime::StartTask(owner, ExecuteWhen(std::move(predicate), std::move(execute), timing,
                                        std::move(cancellationToken)));
  return false;
}

}  // namespace Kovenza::AsyncTask::Engine::Utils::KovAsyncTaskUtil
