#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Object.h"

namespace Runtime {

namespace Detail {

/// The subscribers of one signal, as a subscription handle reaches them.
class SlotTable {
 public:
  virtual ~SlotTable() = default;
  virtual void Cancel(std::uint64_t id) = 0;
  virtual bool IsLive(std::uint64_t id) const = 0;
};

}  // namespace Detail

/// A handle to one subscriber of a signal. Dropping it changes nothing; a stale one is harmless.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<Detail::SlotTable> table, std::uint64_t id)
      : _table(std::move(table)), _id(id) {}

  void Cancel() {
    if (const auto table = _table.lock()) table->Cancel(_id);
  }
  bool IsActive() const {
    const auto table = _table.lock();
    return table && table->IsLive(_id);
  }

 private:
  std::weak_ptr<Detail::SlotTable> _table;
  std::uint64_t _id = 0;
};

/// Subscriptions that end together, at the latest with the bag.
class SubscriptionBag {
 public:
  SubscriptionBag() = default;
  SubscriptionBag(const SubscriptionBag&) = delete;
  SubscriptionBag& operator=(const SubscriptionBag&) = delete;
  ~SubscriptionBag() { Clear(); }

  void Add(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

  /// Cancels everything in the bag, which stays usable.
  void Clear() {
    for (Subscription& subscription : _subscriptions) subscription.Cancel();
    _subscriptions.clear();
  }

 private:
  std::vector<Subscription> _subscriptions;
};

}  // namespace Runtime
