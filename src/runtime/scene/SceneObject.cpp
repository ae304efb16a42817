/*
 * Creates, copies, searches and destroys scene objects, leaving their life cycle to the current
 * `World`. A new object or copy starts dormant, is given its parent and pose where these are asked
 * for, and is woken last, so its callbacks see it in place. Component searches walk the tree of
 * transforms and share one table of cast offsets for each class sought.
 */
#include "runtime/scene/SceneObject.h"

#include "runtime/async/Timers.h"
#include "runtime/scene/World.h"

namespace Runtime {
namespace {

void Wake(SceneObject* root) { World::Current().Wake({&root, 1}); }

SceneObject& CopyAndPlace(const SceneObject& source, const Placement& placement) {
  // Refused before anything is copied, so a failed call leaves no stray object behind.
  if (placement.parent && placement.parent->GetSceneObject().IsTemplate()) {
    throw ArgumentError("Cannot place a copy inside a template");
  }
  SceneObject& copy = World::Current().CopyDormant(source);
  Transform& transform = copy.GetTransform();
  // The parent is set before the pose, so that position and rotation are applied with the copy
  // already in its final place in the tree.
  World::Current().Reparent(transform, placement.parent.Get());
  if (placement.position) transform.SetPosition(*placement.position);
  if (placement.rotation) transform.SetRotation(*placement.rotation);
  return copy;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name) {
  SceneObject& object = World::Current().CreateDormant(std::move(name), nullptr);
  Wake(&object);
  return object;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw ArgumentError("There is no layer {}", layer);
  // `exchange` returns the old layer, so setting layer 5 twice tells the watchers once.
  // `_transform` starts out null, hence the second test.
  if (std::exchange(_layer, layer) != layer && _transform) _transform->TellWatchers();
}

void SceneObject::SetActive(bool isActive) {
  _isActiveSelf = isActive;
  World::Current().UpdateActivity(*this);
}

Ref<Component> SceneObject::AddComponent(const TypeInfo& type) {
  Component& component = World::Current().Attach(*this, type);
  World::Current().UpdateActivity(component);
  return component;
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
  for (const auto& component : _components) {
    if (type.Cast(*component)) return *component;
  }
  return {};
}

void SceneObject::KeepAcrossScenes() {
  _transform->SetParent(nullptr);
  _isKept = true;
}

void SceneObject::ReportTrigger(Callback callback, Collider& other) {
  if (!Overrides(callback)) return;
  // Anything other than enter and stay selects the exit handler, so callers must pass one of the
  // three trigger callbacks.
  const auto method = callback == Callback::TriggerEnter  ? &Component::OnTriggerEnter
                      : callback == Callback::TriggerStay ? &Component::OnTriggerStay
                                                          : &Component::OnTriggerExit;
  const unsigned bit = 1U << static_cast<int>(callback);
  // By index: a handler may add components. Those whose class leaves the callback empty are
  // passed over.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    // This refers to the component itself, not to its element in the vector, so it stays valid if
    // a handler's addition makes the vector reallocate.
    Component& component = *_components[i];
    if (!(component.GetTypeInfo().callbacks & bit)) continue;
    // `_isLive` is not asked for, because it is already false on an object that was just
    // deactivated.
    if (!component._isCreated || !component._isEnabled || component._isDying) continue;
    RunGuarded(&component, [&] { (component.*method)(other); });
  }
}

std::string SceneObject::GetDebugName() const {
  const Ref<Transform> parent = _transform->GetParent();
  return parent ? parent->GetSceneObject().GetDebugName() + '/' + _name : _name;
}

// Expects a type that `Find` has just missed; it does not look for an existing entry. With 16
// slots the ninth type makes 2 * 9 exceed 16, and the table grows to 32.
void Detail::CastOffsets::Add(const std::type_info* type, std::ptrdiff_t offset) {
  // At most half full, so that searches stay short.
  if (2 * (_count + 1) > _entries.size()) {
    std::vector<Entry> old(2 * _entries.size());
    old.swap(_entries);
    _mask = _entries.size() - 1;
    // One more high bit of the product now picks the slot: the shift goes from 60 to 59 as the
    // slots go from 16 to 32.
    --_shift;
    _count = 0;
    for (const Entry& entry : old) {
      // These calls cannot grow the table again, since the old entries fill at most a quarter of
      // it.
      if (entry.type) Add(entry.type, entry.offset);
    }
  }
  // Computed only after any growth, which changes both the mask and the shift.
  std::size_t slot = SlotOf(type);
  while (_entries[slot].type) slot = (slot + 1) & _mask;
  _entries[slot] = {type, offset};
  ++_count;
}

std::span<const std::unique_ptr<Component>> Detail::GetOwnComponents(const SceneObject& object) {
  return object._components;
}

void Detail::SearchComponents(const SceneObject& start, Reach reach, Inactive inactive,
                              FunctionRef<bool(Component&)> take) {
  const auto counts = [inactive](const SceneObject& object) {
    // Nothing in a template is active, so there an object's own switch decides.
    return inactive == Inactive::Include || object._isActive ||
           (object._isDormant && object._isActiveSelf);
  };
  const auto search = [&](const auto& self, const SceneObject& object) -> bool {
    // Children are tested before the descent, but ancestors are not: one that does not count is
    // passed over here while the search goes on above it.
    if (&object == &start || counts(object)) {
      for (const auto& component : object._components) {
        if (take(*component)) return true;
      }
    }
    if (reach == Reach::Descendants) {
      for (const Transform* child : object._transform->GetChildren()) {
        // A child that does not count cuts off its whole subtree.
        if (counts(child->GetSceneObject()) && self(self, child->GetSceneObject())) return true;
      }
    } else if (reach == Reach::Ancestors) {
      const Ref<Transform> parent = object._transform->GetParent();
      return parent && self(self, parent->GetSceneObject());
    }
    return false;
  };
  search(search, start);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Placement& placement) {
  SceneObject& copy = CopyAndPlace(*source, placement);
  Wake(&copy);
  return copy;
}

Ref<Component> Detail::InstantiateComponent(const Ref<Component>& source,
                                            const Placement& placement) {
  const auto originals = source->GetComponents<Component>();
  // The copy is expected to hold its components in the same order, so the second component of the
  // source, index 1, matches index 1 of the copy.
  const auto index = std::find(originals.begin(), originals.end(), source) - originals.begin();
  SceneObject& copy = CopyAndPlace(source->GetSceneObject(), placement);
  // Fetched before waking, because callbacks may add or destroy components and so upset the index.
  Ref<Component> twin = copy.GetComponents<Component>()[index];
  Wake(&copy);
  return twin;
}

void Destroy(const Ref<Object>& object) {
  if (object) World::Current().MarkForDestruction(*object);
}

void DestroyAfter(const Ref<Object>& object, float seconds) {
  if (seconds <= 0) {
    Destroy(object);
  } else if (object) {
    // The captured reference is empty if the object has been destroyed by then, and `Destroy`
    // ignores it.
    After(object.Get(), seconds, [object] { Destroy(object); });
  }
}

void DestroyImmediately(const Ref<Object>& object) {
  if (object) World::Current().DestroyNow(*object);
}

}  // namespace Runtime
