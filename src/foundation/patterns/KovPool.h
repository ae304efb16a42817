#pragma once

#include <deque>

#include "runtime/core/Ref.h"

namespace Runtime {
class SceneObject;
}

namespace Kovenza::Engine::DesignPatterns::ObjectPooling {

/// Inactive copies of one template, handed out oldest first.
class KovPool {
 public:
  using ObjectRef = Runtime::Ref<Runtime::SceneObject>;

  /// Makes `size` copies under a new object named after the template.
  KovPool(const ObjectRef& templateModel, int size);
  /// Makes `size` copies under `parent`, which may be empty.
  KovPool(ObjectRef templateModel, int size, ObjectRef parent);

  void GrowPool();
  /// Makes `Size` more copies.
  void FillPool();

  /// An active copy, made now if none is left.
  ObjectRef GetFromPool();
  /// Deactivates and queues any object, where it stands. Ignores an empty one.
  void AddToPool(const ObjectRef& object);

  std::deque<ObjectRef> ObjectPool;
  const ObjectRef TemplateModel;
  const ObjectRef Parent;
  const int Size;
};

}  // namespace Kovenza::Engine::DesignPatterns::ObjectPooling
