#pragma once

#include <algorithm>
#include <atomic>
#include <limits>
#include <string>
#include <vector>

#include "runtime/core/Files.h"

namespace Testing {

/// While it lives, one step of file access fails with `code` on the files named in `names` (their
/// temporary files too), or on every file when there are none: the first `times` attempts, or all
/// of them.
class FailingDisk {
 public:
  struct Fault {
    Runtime::Files::Step step;
    int code;
    int times = std::numeric_limits<int>::max();
  };

  FailingDisk(Fault fault, std::vector<std::string> names = {}) {
    Runtime::Files::SetFaultHook([this, fault, names = std::move(names)](
                                     Runtime::Files::Step step, const std::filesystem::path& path) {
      if (step != fault.step || !Matches(names, path.filename().string())) return 0;
      return _failures.fetch_add(1) < fault.times ? fault.code : 0;
    });
  }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  ~FailingDisk() { Runtime::Files::SetFaultHook({}); }

 private:
  static bool Matches(const std::vector<std::string>& names, std::string_view name) {
    if (name.ends_with(".tmp")) name.remove_suffix(4);
    return names.empty() || std::ranges::find(names, name) != names.end();
  }

  std::atomic<int> _failures = 0;
};

}  // namespace Testing
