/*
 * Keeps waiting copies in a queue: `GetFromPool` takes from the front and `AddToPool` appends at
 * the back. The pool forgets a copy it hands out, so the caller has to return it through
 * `AddToPool`.
 */
#include "foundation/patterns/KovPool.h"

#include "runtime/scene/SceneObject.h"

namespace Kovenza::Engine::DesignPatterns::ObjectPooling {

KovPool::KovPool(const ObjectRef& templateModel, int size)
    : KovPool(templateModel, size,
              Runtime::SceneObject::Create(templateModel->GetName() + " Pool")) {}

KovPool::KovPool(ObjectRef templateModel, int size, ObjectRef parent)
    : TemplateModel(std::move(templateModel)), Parent(std::move(parent)), Size(size) {
  FillPool();
}

void KovPool::GrowPool() {
  const ObjectRef copy = Runtime::Instantiate(TemplateModel);
  AddToPool(copy);
  if (Parent) copy->GetTransform().SetParent(Parent->GetTransform());
}

void KovPool::FillPool() {
  // Counts from zero whatever is queued: with `Size` 5 and 5 copies waiting, another call leaves
  // 10.
  for (int i = 0; i < Size; ++i) GrowPool();
}

KovPool::ObjectRef KovPool::GetFromPool() {
  // A scene load destroys the copies that were waiting.
  while (!ObjectPool.empty() && !ObjectPool.front()) ObjectPool.pop_front();
  // Must follow the clean-up above, since a queue of destroyed copies only is empty by now.
  if (ObjectPool.empty()) GrowPool();
  ObjectRef copy = std::move(ObjectPool.front());
  ObjectPool.pop_front();
  copy->SetActive(true);
  return copy;
}

void KovPool::AddToPool(const ObjectRef& object) {
  if (!object) return;
  object->SetActive(false);
  ObjectPool.push_back(object);
}

}  // namespace Kovenza::Engine::DesignPatterns::ObjectPooling
