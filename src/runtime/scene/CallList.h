#pragma once

#include <vector>

#include "runtime/scene/Transform.h"

namespace Runtime {

/// The started, live components that override one of the three recurring callbacks, in the order
/// they joined. Joining and leaving are safe during a run.
class CallList {
 public:
  explicit CallList(Callback callback) : _callback(static_cast<int>(callback)) {}

  /// Nothing for a component that does not override the callback.
  void Add(Component& component);
  void Remove(Component& component);

  template <void (Component::*Method)()>
  void Run() {
    if (_hasGaps) CloseGaps();
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
      // The components lie apart in memory: ask for those a few calls ahead, and once one has
      // arrived, for the pose of its transform, which most callbacks move.
      if (i + 2 * PrefetchDistance < count) {
        if (const Component* ahead = _components[i + 2 * PrefetchDistance]) {
          __builtin_prefetch(ahead);
          __builtin_prefetch(&ahead->_transform);
        }
      }
      if (i + PrefetchDistance < count) {
        if (const Component* ahead = _components[i + PrefetchDistance]) {
          ahead->_transform->PrefetchPose();
        }
      }
      if (Component* component = _components[i]) {
        RunGuarded(component, [component] { (component->*Method)(); });
      }
    }
  }

 private:
  static constexpr std::size_t PrefetchDistance = 8;

  void CloseGaps();

  std::vector<Component*> _components;
  int _callback;
  bool _hasGaps = false;
};

}  // namespace Runtime
