/*
 * Takes objects and components out of the world while keeping their memory until `FreeDestroyed`.
 * Destruction is either queued by `MarkForDestruction` and carried out by `DestroyMarked`, or done
 * at once. Either way the victims are flagged as dying first, then get their disabling and
 * destruction callbacks, and only then leave the class index, the hierarchy and the object list.
 * The dying flags keep nested or repeated requests from handling anything twice.
 */
#include <algorithm>

#include "runtime/core/Context.h"
#include "runtime/scene/AssetStore.h"
#include "runtime/scene/World.h"

namespace Runtime {
namespace {

/// `OnDestroy` may make new objects, whose `OnDestroy` may make more. This cuts the chain.
constexpr int MaxTeardownRounds = 8;

// `World` reads an object's transform without testing for null, so an object must not outlive its
// transform.
void RefuseTransform(const Object& object) {
  if (object.GetTypeInfo() == TypeOf<Transform>()) {
    throw ArgumentError("A transform is destroyed only with its scene object");
  }
}

}  // namespace

void World::MarkForDestruction(Object& object) {
  RefuseTransform(object);
  if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) sceneObject->_isDoomed = true;
  if (auto* component = dynamic_cast<Component*>(&object)) component->_isDoomed = true;
  // Marking twice is harmless: by the second entry the object is already dying and is passed over.
  _marked.emplace_back(object);
}

void World::DestroyNow(Object& object) {
  RefuseTransform(object);
  if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
    DestroyTrees({&sceneObject, 1});
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    DestroyComponent(*component);
  } else {
    // What is neither a scene object nor a component must be an asset; the cast to a reference
    // throws `std::bad_cast` otherwise.
    AssetStore::Current().Destroy(dynamic_cast<Asset&>(object));
  }
}

void World::DestroyMarked() {
  for (int round = 0; round < MaxTeardownRounds && !_marked.empty(); ++round) {
    std::vector<SceneObject*> roots;
    // Takes the whole queue, so marks made by callbacks go into the next round. What is left after
    // the last round waits for the next call.
    for (const Ref<Object>& object : std::exchange(_marked, {})) {
      if (const auto root = object.As<SceneObject>()) {
        roots.push_back(root.Get());
      } else if (object) {
        DestroyNow(*object);
      }
    }
    // A root may have been destroyed by a callback in the loop above. Its pointer still holds,
    // since the memory is only buried, and `DestroyTrees` skips it.
    DestroyTrees(roots);
  }
}

void World::DestroySceneObjects() {
  DestroyRootsIf([](const SceneObject& root) { return !root._isDormant && !root._isKept; });
}

void World::DestroyEverything() {
  // Live objects go before kept ones and templates last, so callbacks of live objects can still
  // reach the templates.
  DestroySceneObjects();
  DestroyRootsIf([](const SceneObject& root) { return !root._isDormant; });
  DestroyRootsIf([](const SceneObject&) { return true; });
}

void World::DestroyRootsIf(bool (*isDoomed)(const SceneObject&)) {
  for (int round = 0; round < MaxTeardownRounds; ++round) {
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects) {
      if (!object->_transform->_parent && isDoomed(*object)) roots.push_back(object.get());
    }
    if (roots.empty()) return;
    // `_objects` is out of order, because `Retire` swaps the last object into each gap. The serial
    // restores the order in which objects were indexed.
    std::ranges::stable_sort(roots, {},
                             [](SceneObject* root) { return root->_transform->_serial; });
    DestroyTrees(roots);
  }
}

void World::DestroyTrees(std::span<SceneObject* const> roots) {
  std::vector<SceneObject*> objects;
  for (SceneObject* root : roots) {
    if (!root->_isDying) Collect(*root, objects);
  }
  // One root may lie inside another, or be on its way out already.
  std::erase_if(objects, [](SceneObject* object) { return std::exchange(object->_isDying, true); });
  // Dying objects count as inactive, which is what makes `UpdateActivity` disable their
  // components.
  for (SceneObject* object : objects) RefreshActiveFlag(*object);

  std::vector<Component*> components = ListComponents(objects);
  // Drops a component that is already being destroyed by itself, for example when its `OnDestroy`
  // destroys its own object.
  std::erase_if(components, [](Component* each) { return std::exchange(each->_isDying, true); });
  // Every callback of every tree runs before anything is retired, so `OnDestroy` still sees the
  // hierarchy whole.
  NotifyDestruction(components);

  for (Component* component : components) Retire(*component);
  for (SceneObject* object : objects) Retire(*object);
}

void World::DestroyComponent(Component& component) {
  if (std::exchange(component._isDying, true)) return;
  Component* const one = &component;
  NotifyDestruction({&one, 1});
  Retire(component);

  auto& siblings = component._object->_components;
  // Searched for only now, because callbacks may have added or removed siblings. Burying takes
  // over ownership, so the erase removes just an empty pointer.
  const auto owner = std::ranges::find(siblings, one, &std::unique_ptr<Component>::get);
  Bury(std::move(*owner));
  siblings.erase(owner);
}

void World::NotifyDestruction(std::span<Component* const> components) {
  // All components are disabled before the first `OnDestroy`. One that never ran `OnCreate` gets
  // no `OnDestroy` either.
  for (Component* component : components) UpdateActivity(*component);
  for (Component* component : components) {
    if (component->_isCreated) RunGuarded(component, [component] { component->OnDestroy(); });
  }
}

void World::Retire(Component& component) {
  component.Expire();
  if (component._classSlot == Component::NoSlot) return;
  std::vector<Component*>& peers = _byClass[&component.GetTypeInfo()];
  // Fills the gap with the last peer: removing B from A, B, C, D leaves A, D, C, and D takes over
  // slot 1. If the component is itself the last, it is merely assigned to itself before the pop.
  peers[component._classSlot] = peers.back();
  peers.back()->_classSlot = component._classSlot;
  peers.pop_back();
}

void World::Retire(SceneObject& object) {
  object.Expire();
  // Parents retire first and let go of all their children at once.
  Transform& transform = *object._transform;
  // Clearing the children's parent pointers here spares each of them a search through this list
  // when it retires in turn.
  for (Transform* child : std::exchange(transform._children, {})) child->_parent = nullptr;
  // A parent that is still there holds a bare pointer to this transform and has to drop it.
  transform.Link(nullptr);

  const std::size_t slot = object._slot;
  // With five objects and slot 1, the object at index 4 moves to 1 and must be told its new slot,
  // or its own removal would take out the wrong one.
  std::swap(_objects[slot], _objects.back());
  _objects[slot]->_slot = slot;
  Bury(std::move(_objects.back()));
  _objects.pop_back();
}

}  // namespace Runtime
