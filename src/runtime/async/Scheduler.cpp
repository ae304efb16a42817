/*
 * Keeps started coroutines as jobs and resumes each when its wait is over. Start runs a job up to
 * its first wait, where Park records what it waits for; Run checks that record in each phase and
 * Resume carries on from there. Stopping marks a job and frees its coroutine unless it is
 * executing, in which case Sweep does so later. Sweep is also what drops ended jobs from the list.
 */
#include "runtime/async/Scheduler.h"

#include "runtime/core/Context.h"
#include "runtime/core/Error.h"
#include "runtime/core/Object.h"

namespace Runtime {

struct Detail::Job {
  bool IsLive() const {
    // The epoch is compared for equality, so any change of the owner's counter ends the job.
    return !isStopped && !owner.HasEnded() && (!epoch || *epoch == startEpoch);
  }

  void Stop() {
    isStopped = true;
    // Destroying a coroutine's frame while it runs, or while its wait's condition runs, would pull
    // the memory from under it.
    if (!isExecuting) task = {};
  }

  Task<> task;
  Lifetime owner;
  const std::uint32_t* epoch = nullptr;
  std::uint32_t startEpoch = 0;
  bool isStopped = false;
  bool isExecuting = false;

  // The innermost coroutine that waits, which may be one that `task` is awaiting rather than
  // `task` itself.
  std::coroutine_handle<> waiter;
  const Wait* wait = nullptr;
  /// The wait's, kept here with the rest that `Run` reads first.
  FramePhase phase = FramePhase::Update;
  // Keeps a job from being resumed twice in one frame or physics step, even when its wait has no
  // length.
  std::int64_t parkedAtTick = 0;
  double deadline = 0;
};

namespace {

/// Frame times are floats, so thirty sixtieths may fall a hair short of half a second.
constexpr double DeadlineSlackSeconds = 1e-6;

std::int64_t GetTick(const Clock& clock, FramePhase phase) {
  return phase == FramePhase::PhysicsStep ? clock.step : clock.frame;
}

}  // namespace

void Wait::Park(Detail::Job& job, std::coroutine_handle<> waiter) const {
  const Clock& clock = Context::Current().GetClock();
  job.waiter = waiter;
  job.wait = this;
  job.phase = phase;
  job.parkedAtTick = GetTick(clock, phase);
  job.deadline = clock.now + seconds - DeadlineSlackSeconds;
}

bool Routine::IsRunning() const {
  const auto job = _job.lock();
  return job && job->IsLive();
}

void Routine::Stop() {
  if (const auto job = _job.lock()) job->Stop();
}

Routine StartTask(const Object* owner, Task<> task) {
  return Scheduler::Current().Start(owner, std::move(task));
}

Routine Scheduler::Start(const Object* owner, Task<> task, const std::uint32_t* epoch) {
  if (!task._handle) return {};
  const auto job = std::make_shared<Detail::Job>();
  job->task = std::move(task);
  // Must be set before the first resume: each awaited Task copies the job from its caller.
  job->task._handle.promise().job = job.get();
  job->waiter = job->task._handle;
  job->owner = Lifetime(owner);
  job->epoch = epoch;
  job->startEpoch = epoch ? *epoch : 0;
  // For an owner that has already ended, the task is destroyed without having run.
  if (!job->IsLive()) return {};
  _jobs.push_back(job);
  Resume(*job);
  return Routine(job);
}

void Scheduler::Run(FramePhase phase) {
  const Clock& clock = Context::Current().GetClock();
  const std::int64_t tick = GetTick(clock, phase);
  // Jobs started during this loop have already run up to their first wait, so they are left for
  // the next call.
  for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) {
    Detail::Job& job = *_jobs[i];
    // The job's own fields first: most jobs wait for another phase or a later time.
    if (job.phase != phase || job.parkedAtTick == tick || clock.now < job.deadline) continue;
    // Asked again because the condition itself may stop the job or end its owner.
    if (job.IsLive() && IsWaitOver(job) && job.IsLive()) Resume(job);
  }
}

bool Scheduler::IsWaitOver(Detail::Job& job) {
  if (!job.wait->condition) return true;
  bool isOver = false;
  job.isExecuting = true;
  try {
    isOver = job.wait->condition();
  } catch (...) {
    ReportCurrentException(job.owner.GetObject());
    job.Stop();
  }
  job.isExecuting = false;
  return isOver;
}

void Scheduler::Resume(Detail::Job& job) {
  job.isExecuting = true;
  // Returns when the job parks again or ends. A nested task that ends passes control straight to
  // its caller within the same call.
  job.waiter.resume();
  job.isExecuting = false;
  if (job.task._handle.done()) {
    // Rethrows an error that the coroutine kept, so that RunGuarded receives it with the owner.
    RunGuarded(job.owner.GetObject(), [&] { job.task.await_resume(); });
    job.Stop();
  }
}

void Scheduler::Sweep() {
  // By index: the locals of a stopped coroutine may start others as they go.
  for (std::size_t i = 0; i < _jobs.size(); ++i) {
    if (!_jobs[i]->IsLive()) _jobs[i]->Stop();
  }
  std::erase_if(_jobs, [](const auto& job) { return job->isStopped; });
}

void Scheduler::StopAll() {
  // The list is emptied first, so locals that start or stop jobs as they go cannot disturb the
  // loop.
  for (const auto& job : std::exchange(_jobs, {})) job->Stop();
}

}  // namespace Runtime
