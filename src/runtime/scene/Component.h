#pragma once

#include <array>
#include <string_view>

#include "runtime/async/Wait.h"
#include "runtime/reflection/TypeBuilder.h"
#include "runtime/scene/ComponentLookup.h"

namespace Runtime {

class Collider;
class Transform;

/// The callbacks that come often enough for a component to pay only if it overrides them.
enum class Callback { Frame, LateFrame, PhysicsStep, TriggerEnter, TriggerStay, TriggerExit };

/// A piece of behaviour or data on a scene object. Subclasses are default-constructible, not
/// `final`, and list their fields in `Describe`.
///
/// An error in a callback is logged with the object and ends that call only.
class Component : public Object, public ComponentLookup<Component> {
 public:
  using RootType = Component;
  static void Describe(TypeBuilder<Component>& type);

  SceneObject& GetSceneObject() const { return *_object; }
  Transform& GetTransform() const { return *_transform; }
  /// Whether the scene object has this tag.
  bool HasTag(std::string_view tag) const;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  /// True from `OnEnable` to `OnDisable`.
  bool IsActiveAndEnabled() const { return _isLive; }

  /// Runs `task` until it ends or the scene object is deactivated or destroyed; disabling the
  /// component does not end it. On an inactive object nothing starts.
  Routine StartRoutine(Task<> task);
  /// Runs `task` until it ends or this component is destroyed, active or not.
  Routine StartTask(Task<> task) { return Runtime::StartTask(this, std::move(task)); }

  std::string GetDebugName() const override;

  /// One bit per `Callback`; for the type registry.
  template <class T>
  static unsigned FindOverriddenCallbacks();

 protected:
  Component() = default;

  /// Once, when the object is first active, enabled or not. All fields of the whole scene or copy
  /// are set by then and its objects can be found, but later ones are not created yet.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first frame or step, when active and enabled.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnDisable() {}
  /// Only if it was created. References to everything destroyed with it still work.
  virtual void OnDestroy() {}
  /// This and `OnQuit` reach every component that was created, active or not.
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

  /// For authoring: runs once the fields have been read from a scene or template file.
  virtual void OnValidate() {}
  /// The two passes of `--gizmos`, in which every active object counts as selected.
  virtual void OnDrawGizmos() {}
  virtual void OnDrawGizmosSelected() {}

 private:
  friend class CallList;
  friend class SceneObject;
  friend class Transform;
  friend class World;

  static constexpr std::uint32_t NoSlot = ~0u;

  SceneObject* _object = nullptr;
  Transform* _transform = nullptr;
  std::uint64_t _serial = 0;
  std::uint32_t _classSlot = NoSlot;
  std::array<std::uint32_t, 3> _callSlots{NoSlot, NoSlot, NoSlot};
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isLive = false;
  bool _isStarted = false;
  bool _isDoomed = false;
  bool _isDying = false;
};

template <class T>
unsigned Component::FindOverriddenCallbacks() {
  // A pointer to an inherited member has the type of the class that last declared it. Only a
  // subclass may take one to a protected member.
  struct Probe : T {
    static unsigned FindInherited() {
      const auto bit = [](Callback callback, bool isInherited) {
        return unsigned{isInherited} << static_cast<int>(callback);
      };
      using Tick = void (Component::*)();
      using Trigger = void (Component::*)(Collider&);
      return bit(
                 Callback::Frame, requires { Tick{&Probe::OnFrame}; }) |
             bit(
                 Callback::LateFrame, requires { Tick{&Probe::OnLateFrame}; }) |
             bit(
                 Callback::PhysicsStep, requires { Tick{&Probe::OnPhysicsStep}; }) |
             bit(
                 Callback::TriggerEnter, requires { Trigger{&Probe::OnTriggerEnter}; }) |
             bit(
                 Callback::TriggerStay, requires { Trigger{&Probe::OnTriggerStay}; }) |
             bit(Callback::TriggerExit, requires { Trigger{&Probe::OnTriggerExit}; });
    }
  };
  return ~Probe::FindInherited();
}

}  // namespace Runtime
