/*
 * Builds objects without callbacks, wakes them, and keeps each component's callbacks in step with
 * whether its object is active. `CreateDormant` and `CopyDormant` assemble, `Wake` sets flags,
 * indexes components by class and then lets `UpdateActivity` run the creation and enabling
 * callbacks. Components that go live for the first time wait in a queue until `RunStarts` adds
 * them to the call lists that drive frames and physics steps. Searches read the class index, so
 * they see nothing that is still dormant.
 */
#include "runtime/scene/World.h"

#include <algorithm>

#include "runtime/core/Context.h"

namespace Runtime {

World& World::Current() { return Shared<World>(); }

SceneObject& World::CreateDormant(std::string name, Transform* parent) {
  std::unique_ptr<SceneObject> created(
      static_cast<SceneObject*>(TypeOf<SceneObject>().Construct().release()));
  SceneObject& object = *_objects.emplace_back(std::move(created));
  // The slot is the object's index in `_objects`, which lets `Retire` remove it without a search.
  object._slot = _objects.size() - 1;
  object._name = std::move(name);
  // Attached before anything else, so the transform is the first component of its object;
  // `CopyDormant` relies on that.
  object._transform = &static_cast<Transform&>(Attach(object, TypeOf<Transform>()));
  // `Attach` copied the object's transform pointer before it was set, so the transform's pointer
  // to itself is filled in here.
  object._transform->_transform = object._transform;
  // Links directly instead of through `Reparent`, which would also update activity and could run
  // callbacks.
  object._transform->Link(parent);
  return object;
}

Component& World::Attach(SceneObject& object, const TypeInfo& type) {
  if (!type.IsAssignableTo(TypeOf<Component>())) throw Error("{} is not a component", type.name);
  if (type == TypeOf<Transform>() && object._transform) throw Error("An object has one Transform");
  if (object._isDying) throw Error("Cannot add a {} to an object being destroyed", type.name);

  std::unique_ptr<Component> created(static_cast<Component*>(type.Construct().release()));
  Component& component = *object._components.emplace_back(std::move(created));
  component._object = &object;
  component._transform = object._transform;
  object._callbacks |= type.callbacks;
  // Components of a dormant object are indexed by `Wake` instead. Each must be indexed just once,
  // or its class list would hold it twice.
  if (!object._isDormant) Index(component);
  return component;
}

// Works in two passes: the first makes every object and component and records which copy belongs
// to which original, the second copies members. A member may refer to something later in the tree,
// so all copies must exist before the first is filled.
SceneObject& World::CopyDormant(const SceneObject& source) {
  std::vector<SceneObject*> originals;
  Collect(source.GetSceneObject(), originals);

  std::unordered_map<const Object*, Object*> copies;
  for (const SceneObject* original : originals) {
    // `Collect` lists parents first, so the parent's copy is already in the map. The copy of
    // `source` becomes a root even when `source` has a parent.
    Object* parent = original == &source ? nullptr : copies.at(original->_transform->_parent);
    SceneObject& copy = CreateDormant(original->_name, static_cast<Transform*>(parent));
    copy._tag = original->_tag;
    copy._layer = original->_layer;
    copy._isActiveSelf = original->_isActiveSelf;
    // No `MarkMoved` is needed: a new transform starts stale and nothing has read its pose yet.
    copy._transform->_localPosition = original->_transform->_localPosition;
    copy._transform->_localRotation = original->_transform->_localRotation;
    copy._transform->_localScale = original->_transform->_localScale;
    copies[original] = &copy;
    copies[original->_transform] = copy._transform;
    // Skips the transform, which `CreateDormant` has already made.
    for (const auto& component : std::span(original->_components).subspan(1)) {
      copies[component.get()] = &Attach(copy, component->GetTypeInfo());
    }
  }

  // A reference to something inside the copied tree moves to its copy; one to an object elsewhere,
  // or null, stays as it is.
  const auto redirect = [&copies](Object* target) {
    const auto copy = copies.find(target);
    return copy == copies.end() ? target : copy->second;
  };
  for (const Component* original : ListComponents(originals)) {
    const TypeInfo& type = original->GetTypeInfo();
    CopyMembers(type, type.Cast(*original), type.Cast(*copies.at(original)), redirect);
  }
  return static_cast<SceneObject&>(*copies.at(&source));
}

void World::Validate(SceneObject& root) {
  std::vector<SceneObject*> objects;
  Collect(root, objects);
  for (Component* component : ListComponents(objects)) {
    RunGuarded(component, [component] { component->OnValidate(); });
  }
}

// Finishes each pass for all objects before the next, so the first `OnCreate` already finds every
// object woken with it, with its active flag set.
void World::Wake(std::span<SceneObject* const> roots) {
  std::vector<SceneObject*> objects;
  for (SceneObject* root : roots) Collect(*root, objects);
  for (SceneObject* object : objects) {
    object->_isDormant = false;
    RefreshActiveFlag(*object);
  }
  const std::vector<Component*> components = ListComponents(objects);
  for (Component* component : components) Index(*component);
  for (Component* component : components) UpdateActivity(*component);
}

void World::UpdateActivity(SceneObject& root) {
  // Descendants depend on the root only through this flag, so if it stays the same, nothing below
  // changes.
  if (!RefreshActiveFlag(root)) return;
  std::vector<SceneObject*> changed;
  Collect(root, changed);
  std::size_t kept = 1;
  for (SceneObject* object : std::span(changed).subspan(1)) {
    // Packs the changed objects to the front in place. If the root goes off with children B, on,
    // and C, already off by its own switch, `kept` ends at 2: the root and B. All flags settle
    // before the first callback runs.
    if (RefreshActiveFlag(*object)) changed[kept++] = object;
  }
  for (Component* component : ListComponents(std::span(changed).first(kept))) {
    UpdateActivity(*component);
  }
}

void World::UpdateActivity(Component& component) {
  // Evaluated afresh at each use, because `OnCreate` may itself deactivate or destroy the object.
  const auto mayRun = [&] { return component._object->_isActive && !component._isDying; };
  // Runs once, when the object is first active, even if the component is disabled. The flag is set
  // before the call so that a nested update does not create it again.
  if (mayRun() && !std::exchange(component._isCreated, true)) {
    RunGuarded(&component, [&] { component.OnCreate(); });
  }

  const bool isLive = mayRun() && component._isEnabled;
  // Stored before the callbacks, so a nested call compares against the new state.
  if (isLive == std::exchange(component._isLive, isLive)) return;
  if (isLive) {
    if (component._isStarted) {
      JoinCallLists(component);
    } else {
      // Switching on, off and on again before the next pass queues the component twice;
      // `RunStarts` skips the second entry because it is started by then.
      _toStart.emplace_back(component);
    }
    RunGuarded(&component, [&] { component.OnEnable(); });
  } else {
    // Also reached by a component that went live but never started, and so never joined these
    // lists.
    for (CallList* list : {&_frame, &_lateFrame, &_physicsStep}) list->Remove(component);
    RunGuarded(&component, [&] { component.OnDisable(); });
  }
}

void World::Reparent(Transform& child, Transform* parent) {
  SceneObject& object = *child._object;
  const Transform* root = &child;
  while (root->_parent) root = root->_parent;
  // Only the flag of a root counts when scenes are torn down. A child pulled out of a kept tree to
  // become a root therefore inherits it, while an object put under a parent gives up its own. The
  // old root has to be found before `Link` cuts the path to it.
  object._isKept = !parent && root->_object->_isKept;
  child.Link(parent);
  UpdateActivity(object);
}

void World::RunStarts() {
  // Something marked for destruction, directly or through an object above it, is still live until
  // the marks are carried out, but should not start any more.
  const auto isDoomed = [](const Component& component) {
    for (const Transform* level = component._transform; level; level = level->_parent) {
      if (level->_object->_isDoomed) return true;
    }
    return component._isDoomed;
  };
  // By index: a start may enable more components, which then start in this pass too.
  for (std::size_t i = 0; i < _toStart.size(); ++i) {
    // Entries stay queued when a component is disabled or destroyed, so each is tested again here.
    // The pointer is taken out because `OnStart` may grow the queue and move its entries.
    Component* component = _toStart[i].Get();
    if (!component || !component->_isLive || component->_isStarted || isDoomed(*component))
      continue;
    component->_isStarted = true;
    // Must come before `OnStart`: if that disables the component, `UpdateActivity` takes it off
    // the lists again, whereas joining afterwards would leave a disabled component on them.
    JoinCallLists(*component);
    RunGuarded(component, [component] { component->OnStart(); });
  }
  // Skipped entries are dropped too; a disabled component is queued again when it is next enabled.
  _toStart.clear();
}

void World::RunPhysicsStep() { _physicsStep.Run<&Component::OnPhysicsStep>(); }

void World::RunFrame() { _frame.Run<&Component::OnFrame>(); }

void World::RunLateFrame() { _lateFrame.Run<&Component::OnLateFrame>(); }

void World::NotifyPause(bool isPaused) {
  ForEachCreated([isPaused](Component& component) { component.OnPause(isPaused); });
}

void World::NotifyQuit() {
  ForEachCreated([](Component& component) { component.OnQuit(); });
}

void World::DrawGizmos() {
  ForEachCreated([](Component& component) {
    // Looks at the object only, so a disabled component on an active object still draws.
    if (!component._object->_isActive) return;
    component.OnDrawGizmos();
    component.OnDrawGizmosSelected();
  });
}

std::vector<Component*> World::FindComponents(FunctionRef<bool(Component&)> isWanted,
                                              Inactive inactive) const {
  std::vector<const std::vector<Component*>*> chosen;
  for (const auto& [type, components] : _byClass) {
    // Lists are kept by exact class, so the first component can answer for all of its peers.
    if (!components.empty() && isWanted(*components.front())) chosen.push_back(&components);
  }
  return Gather(chosen, inactive);
}

std::vector<Component*> World::FindComponentsOfClasses(bool (*isWanted)(Component&),
                                                       Inactive inactive) {
  ClassChoice& choice = _classChoices[isWanted];
  // Entries of `_byClass` are added but not erased, so a different size means a new class has
  // appeared and every class is asked again. The kept pointers stay valid because an unordered map
  // does not move its values when it grows.
  if (choice.classCount != _byClass.size()) {
    choice = {.classCount = _byClass.size()};
    for (const auto& [type, components] : _byClass) {
      if (components.empty()) {
        choice.unasked.push_back(&components);
      } else if (isWanted(*components.front())) {
        choice.chosen.push_back(&components);
      }
    }
  } else {
    // A class leaves `unasked` as soon as it has a component to ask, and joins `chosen` if it
    // passes. A class that empties later may stay chosen, since it then adds nothing.
    std::erase_if(choice.unasked, [&](const std::vector<Component*>* components) {
      if (components->empty()) return false;
      if (isWanted(*components->front())) choice.chosen.push_back(components);
      return true;
    });
  }
  return Gather(choice.chosen, inactive);
}

std::vector<Component*> World::Gather(std::span<const std::vector<Component*>* const> classes,
                                      Inactive inactive) {
  std::vector<Component*> found;
  for (const std::vector<Component*>* components : classes) {
    for (Component* component : *components) {
      if (inactive == Inactive::Include || component->_object->_isActive)
        found.push_back(component);
    }
  }
  // Sorting is needed even for one class, because `Retire` fills a gap with the last component of
  // the list.
  std::ranges::sort(found, {}, &Component::_serial);
  return found;
}

// Depth first: a root A with children B and D, where B holds C, gives A, B, C, D.
void World::Collect(SceneObject& root, std::vector<SceneObject*>& objects) {
  objects.push_back(&root);
  for (const Transform* child : root._transform->_children) Collect(*child->_object, objects);
}

std::vector<Component*> World::ListComponents(std::span<SceneObject* const> objects) {
  std::vector<Component*> components;
  for (const SceneObject* object : objects) {
    for (const auto& component : object->_components) components.push_back(component.get());
  }
  return components;
}

bool World::RefreshActiveFlag(SceneObject& object) {
  const Transform* parent = object._transform->_parent;
  const bool isActive = object._isActiveSelf && !object._isDormant && !object._isDying &&
                        (!parent || parent->_object->_isActive);
  if (isActive == std::exchange(object._isActive, isActive)) return false;
  if (!isActive) ++object._deactivations;
  return true;
}

void World::Index(Component& component) {
  std::vector<Component*>& peers = _byClass[&component.GetTypeInfo()];
  component._classSlot = static_cast<std::uint32_t>(peers.size());
  component._serial = ++_lastSerial;
  peers.push_back(&component);
}

void World::JoinCallLists(Component& component) {
  for (CallList* list : {&_frame, &_lateFrame, &_physicsStep}) list->Add(component);
}

void World::ForEachCreated(FunctionRef<void(Component&)> call) {
  // Loops over a copy of the lists, so callbacks may create or destroy components; one destroyed
  // along the way is skipped by the test below.
  for (Component* component : FindComponents([](Component&) { return true; }, Inactive::Include)) {
    if (component->_isCreated && !component->_isDying)
      RunGuarded(component, [&] { call(*component); });
  }
}

}  // namespace Runtime
