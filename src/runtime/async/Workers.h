#pragma once

#include "runtime/core/Context.h"

namespace Runtime {

/// How the frame loop treats work that runs on other threads.
struct Workers {
  static Workers& Current() { return Shared<Workers>(); }

  /// Whoever hands work to a thread waits for it. A simulated clock would otherwise outrun the
  /// thread, and a seeded run would not repeat; so the headless host sets this.
  bool areAwaited = false;
};

}  // namespace Runtime
