#pragma once

#include <memory>
#include <vector>

#include "runtime/core/Object.h"

namespace Runtime {

namespace Detail {

struct Connection {
  bool IsLive() const { return !isCancelled && !owner.HasEnded(); }

  Lifetime owner;
  bool isCancelled = false;
};

}  // namespace Detail

/// A handle to one subscriber of a signal. Dropping it changes nothing; a stale one is harmless.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<Detail::Connection> connection)
      : _connection(std::move(connection)) {}

  void Cancel() {
    if (const auto connection = _connection.lock()) connection->isCancelled = true;
  }
  bool IsActive() const {
    const auto connection = _connection.lock();
    return connection && connection->IsLive();
  }

 private:
  std::weak_ptr<Detail::Connection> _connection;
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
