#pragma once

#include <memory>
#include <span>
#include <vector>

#include "runtime/physics/ColliderProxy.h"

class btBroadphaseInterface;

namespace Runtime {

/// Keeps which colliders are in which triggers from step to step, and tells their objects. Only
/// pairs of which one has changed are tested again.
class TriggerContacts {
 public:
  /// `changed` lists each collider whose `hasChanged` is set, once; the flags are cleared here.
  void Update(std::span<ColliderProxy* const> changed, btBroadphaseInterface& broadphase);

  /// Exits first, then enters and stays, each oldest collider first. The proxies that `Update` saw
  /// must still exist.
  void Report();

 private:
  struct Contact {
    auto GetKey() const { return std::pair(older->GetSerial(), newer->GetSerial()); }
    bool Exists() const { return older->GetCollider() && newer->GetCollider(); }
    bool IsEnabled() const;
    void Tell(Callback callback) const;

    ColliderProxy* older;
    ColliderProxy* newer;
    /// How often the two had been enabled when the enter was reported; 0 before that.
    std::uint32_t enteredAt = 0;
  };

  void FindContactsOf(ColliderProxy& collider, btBroadphaseInterface& broadphase);

  /// Each in the order of the keys.
  std::vector<Contact> _contacts;
  std::vector<Contact> _found;
  std::vector<Contact> _ended;
};

}  // namespace Runtime
