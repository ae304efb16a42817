/*
 * Pairs each routine with the carrier it serves, so that a station can ask whether a carrier is
 * being served and can stop its routine. Entries whose routine has ended stay in the list until
 * the next Add sweeps them out.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "runtime/async/Task.h"
#include "runtime/core/Ref.h"

namespace Stackyard {

class InventoryManager;

/// The routines that a station runs for the carriers in its trigger, one for each.
class CarrierRoutines {
 public:
  using Carrier = Runtime::Ref<InventoryManager>;

  bool IsServing(const Carrier& carrier) const {
    return std::ranges::any_of(_entries, [&](const Entry& entry) {
      // An entry can outlast its routine, so a match on the carrier alone is not enough.
      return entry.carrier == carrier && entry.routine.IsRunning();
    });
  }

  void Add(Carrier carrier, Runtime::Routine routine) {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.routine.IsRunning(); });
    _entries.push_back({std::move(carrier), std::move(routine)});
  }

  void Stop(const Carrier& carrier) {
    for (Entry& entry : _entries) {
      if (entry.carrier == carrier) entry.routine.Stop();
    }
  }

 private:
  struct Entry {
    Carrier carrier;
    Runtime::Routine routine;
  };

  std::vector<Entry> _entries;
};

}  // namespace Stackyard
