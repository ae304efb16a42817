#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "runtime/scene/CallList.h"
#include "runtime/scene/SceneObject.h"

namespace Runtime {

/// Owns every scene object and takes components through their lives. For the runtime itself: game
/// code uses `SceneObject`, `Instantiate`, `Destroy` and the searches.
///
/// Objects are built dormant, without callbacks, and then woken together; a template stays dormant.
/// A destroyed object's memory is kept until `FreeDestroyed`, so no pointer dangles within a frame.
class World {
 public:
  static World& Current();

  SceneObject& CreateDormant(std::string name, Transform* parent);
  /// Adds a component without running its callbacks.
  Component& Attach(SceneObject& object, const TypeInfo& type);
  SceneObject& CopyDormant(const SceneObject& source);
  void Validate(SceneObject& root);
  void Wake(std::span<SceneObject* const> roots);

  /// Brings the callbacks up to date after an object's switch or parent changed.
  void UpdateActivity(SceneObject& root);
  /// The same for one component.
  void UpdateActivity(Component& component);
  void Reparent(Transform& child, Transform* parent);

  /// Runs `OnStart` of every component waiting for it. The frame calls it before each kind of
  /// callback, so nothing runs a step or a frame unstarted.
  void RunStarts();
  /// Each runs one callback on every live component that overrides it; starts are the caller's.
  void RunPhysicsStep();
  void RunFrame();
  void RunLateFrame();
  void NotifyPause(bool isPaused);
  void NotifyQuit();
  void DrawGizmos();

  void MarkForDestruction(Object& object);
  void DestroyNow(Object& object);
  void DestroyMarked();
  void DestroySceneObjects();
  /// Also what is kept across scenes, and the templates.
  void DestroyEverything();
  /// Keeps the memory of something destroyed until `FreeDestroyed`.
  void Bury(std::unique_ptr<Object> object) { _destroyed.push_back(std::move(object)); }
  void FreeDestroyed() { std::exchange(_destroyed, {}); }

  /// In the order of creation. `isWanted` is asked once for each class.
  std::vector<Component*> FindComponents(FunctionRef<bool(Component&)> isWanted,
                                         Inactive inactive) const;
  /// The same for a test that depends on nothing but the component's class: which classes pass is
  /// kept, so a search costs what its matches do.
  std::vector<Component*> FindComponentsOfClasses(bool (*isWanted)(Component&), Inactive inactive);

 private:
  /// Which classes a test of classes passes, as of `classCount` classes.
  struct ClassChoice {
    std::size_t classCount = 0;
    std::vector<const std::vector<Component*>*> chosen;
    /// Classes that had no components to ask about yet.
    std::vector<const std::vector<Component*>*> unasked;
  };

  /// Appends `root` and its descendants, parents first.
  static void Collect(SceneObject& root, std::vector<SceneObject*>& objects);
  static std::vector<Component*> ListComponents(std::span<SceneObject* const> objects);
  /// The components of the given classes, in the order of creation.
  static std::vector<Component*> Gather(std::span<const std::vector<Component*>* const> classes,
                                        Inactive inactive);
  static bool RefreshActiveFlag(SceneObject& object);

  void Index(Component& component);
  void JoinCallLists(Component& component);
  void ForEachCreated(FunctionRef<void(Component&)> call);
  void DestroyRootsIf(bool (*isDoomed)(const SceneObject&));
  void DestroyTrees(std::span<SceneObject* const> roots);
  void DestroyComponent(Component& component);
  void NotifyDestruction(std::span<Component* const> components);
  void Retire(Component& component);
  void Retire(SceneObject& object);

  std::vector<std::unique_ptr<SceneObject>> _objects;
  /// The components of all objects that are not dormant, by exact class.
  std::unordered_map<const TypeInfo*, std::vector<Component*>> _byClass;
  std::unordered_map<bool (*)(Component&), ClassChoice> _classChoices;
  std::vector<Ref<Component>> _toStart;
  std::vector<Ref<Object>> _marked;
  std::vector<std::unique_ptr<Object>> _destroyed;
  CallList _frame{Callback::Frame};
  CallList _lateFrame{Callback::LateFrame};
  CallList _physicsStep{Callback::PhysicsStep};
  std::uint64_t _lastSerial = 0;
};

}  // namespace Runtime
