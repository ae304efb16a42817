#pragma once

#include <optional>
#include <string>

#include "runtime/scene/Transform.h"

namespace Runtime {

/// A named thing in a scene: a transform and a list of components.
///
/// A template is a tree of these that belongs to no scene. It is never active, is not found by
/// searches and gets no callbacks; `Instantiate` makes live copies of it.
class SceneObject : public Object, public ComponentLookup<SceneObject> {
 public:
  /// A new, empty, active object at the root of the active scene.
  static Ref<SceneObject> Create(std::string name);

  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool HasTag(std::string_view tag) const { return _tag == tag; }

  /// From 0 to 31; `Project` knows their names.
  int GetLayer() const { return _layer; }
  /// Asks the cache for the layer, ahead of a loop that reads it for many objects.
  void PrefetchLayer() const { __builtin_prefetch(&_layer); }
  void SetLayer(int layer);

  Transform& GetTransform() const { return *_transform; }
  SceneObject& GetSceneObject() const { return const_cast<SceneObject&>(*this); }

  /// The object's own switch.
  bool IsActiveSelf() const { return _isActiveSelf; }
  /// Whether it and all its ancestors are switched on.
  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);

  bool IsTemplate() const { return _isDormant; }

  /// On an active object, `OnCreate` and `OnEnable` run inside this call.
  template <class T>
  Ref<T> AddComponent() {
    return AddComponent(TypeOf<T>()).template As<T>();
  }
  Ref<Component> AddComponent(const TypeInfo& type);

  using ComponentLookup::GetComponent;
  Ref<Component> GetComponent(const TypeInfo& type) const;

  /// Makes this object a root that survives scene loads.
  void KeepAcrossScenes();

  /// For the physics: whether any component overrides a callback, and the three trigger callbacks.
  /// They reach the enabled components that were created, also on an object just deactivated.
  bool Overrides(Callback callback) const { return (_callbacks >> static_cast<int>(callback)) & 1; }
  void ReportTrigger(Callback callback, Collider& other);

  /// The path from the root: "Shop/Counter".
  std::string GetDebugName() const override;

 private:
  friend class Component;
  friend class World;
  friend std::span<const std::unique_ptr<Component>> Detail::GetOwnComponents(
      const SceneObject& object);
  friend void Detail::SearchComponents(const SceneObject&, Detail::Reach, Inactive,
                                       FunctionRef<bool(Component&)>);

  std::string _name;
  std::string _tag = "Untagged";
  std::vector<std::unique_ptr<Component>> _components;
  Transform* _transform = nullptr;
  std::size_t _slot = 0;
  int _layer = 0;
  unsigned _callbacks = 0;
  /// Counts deactivations, which is how routines learn of them.
  std::uint32_t _deactivations = 0;
  bool _isActiveSelf = true;
  bool _isActive = false;
  bool _isDormant = true;
  bool _isKept = false;
  bool _isDoomed = false;
  bool _isDying = false;
};

/// Where a copy goes. Without a position or rotation it keeps the source's local one.
struct Placement {
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  Ref<Transform> parent;
};

/// Copies a template or a live object, with its children and their declared fields. References to
/// things inside the source point into the copy. `OnCreate` and `OnEnable` run inside this call.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Placement& placement = {});

namespace Detail {
Ref<Component> InstantiateComponent(const Ref<Component>& source, const Placement& placement);
}

/// Copies the object that carries `source` and returns the same component of the copy.
template <class T>
Ref<T> Instantiate(const Ref<T>& source, const Placement& placement = {}) {
  return Detail::InstantiateComponent(source.template As<Component>(), placement).template As<T>();
}

/// Destroys a scene object with its children, a component or an asset at the end of the frame.
/// Nothing happens for an empty reference.
void Destroy(const Ref<Object>& object);
void DestroyAfter(const Ref<Object>& object, float seconds);
/// Runs the callbacks and empties the references now.
void DestroyImmediately(const Ref<Object>& object);

}  // namespace Runtime
