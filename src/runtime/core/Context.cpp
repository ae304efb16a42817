/*
 * Registers the single running application and owns its shared values, each found through a slot
 * number given once per type.
 */
#include "runtime/core/Context.h"

#include <atomic>

#include "runtime/core/Error.h"
#include "runtime/core/Logger.h"

namespace Runtime {

Context::Context(std::unique_ptr<Logger> logger) : _logger(std::move(logger)) {
  if (_current) throw Error("Only one application can exist at a time");
  _current = this;
}

Context::~Context() {
  while (!_entries.empty()) {
    // The value dies at the end of this pass, when its slot is already null, so its destructor can
    // still reach values made earlier but not itself. _current stays set until all are gone.
    const Entry last = std::move(_entries.back());
    _entries.pop_back();
    _slots[last.slot] = nullptr;
  }
  _current = nullptr;
}

std::size_t Context::NewSlot() {
  static std::atomic<std::size_t> next = 0;
  return next++;
}

void Context::FailMissing() { throw Error("No application is running"); }

void Context::Keep(std::size_t slot, std::shared_ptr<void> value) {
  if (slot >= _slots.size()) _slots.resize(slot + 1);
  _slots[slot] = value.get();
  _entries.push_back({slot, std::move(value)});
}

}  // namespace Runtime
