#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/async/Wait.h"
#include "runtime/core/Context.h"

namespace Runtime {

/// Runs every started coroutine, in the order they were started.
class Scheduler {
 public:
  static Scheduler& Current() { return Shared<Scheduler>(); }

  /// With an `epoch`, which must live as long as the owner, the job also ends when that changes.
  Routine Start(const Object* owner, Task<> task, const std::uint32_t* epoch = nullptr);

  /// Resumes the jobs whose waits are over.
  void Run(FramePhase phase);

  /// Lets go of the jobs that have ended, so their locals go before their owners' memory does.
  void Sweep();

  void StopAll();

 private:
  static bool IsWaitOver(Detail::Job& job);
  static void Resume(Detail::Job& job);

  std::vector<std::shared_ptr<Detail::Job>> _jobs;
};

}  // namespace Runtime
