#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "runtime/core/Context.h"

namespace Runtime {

/// The enabled components of one class, in the order they were enabled.
template <class T>
class Roster {
 public:
  static void Add(T& member) { Shared<Roster>()._members.push_back(&member); }

  static void Remove(T& member) {
    // Searching from the back finds the short-lived ones at once.
    std::vector<T*>& members = Shared<Roster>()._members;
    const auto found = std::find(members.rbegin(), members.rend(), &member);
    if (found != members.rend()) members.erase(std::next(found).base());
  }

  /// Good until one of them is enabled or disabled.
  static std::span<T* const> GetMembers() { return Shared<Roster>()._members; }

 private:
  std::vector<T*> _members;
};

}  // namespace Runtime
