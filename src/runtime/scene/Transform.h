#pragma once

#include <span>

#include "runtime/scene/Component.h"

namespace Runtime {

enum class Space { Local, World };

class Transform;

/// Hears whenever the world pose of the transform it watches may have changed, or the layer of its
/// object. It watches one transform at a time, and stops when either goes.
class TransformWatcher {
 public:
  TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) = delete;
  TransformWatcher& operator=(const TransformWatcher&) = delete;

  /// Null to watch nothing.
  void Watch(const Transform* transform);

 protected:
  ~TransformWatcher() { Watch(nullptr); }

  /// Must neither move a transform nor watch another.
  virtual void OnTransformChanged() = 0;

 private:
  friend class Transform;

  const Transform* _watched = nullptr;
  TransformWatcher* _next = nullptr;
};

/// A scene object's place in space and in the hierarchy. Every object has exactly one. Values are
/// in world space unless their name says local; those are computed when asked for, and kept.
class Transform : public Component {
 public:
  ~Transform() override;

  Vec3 GetLocalPosition() const { return _localPosition; }
  Quat GetLocalRotation() const { return _localRotation; }
  Vec3 GetLocalEulerAngles() const { return ToEuler(_localRotation); }
  Vec3 GetLocalScale() const { return _localScale; }

  void SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkMoved();
  }
  void SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkMoved();
  }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkMoved();
  }

  Vec3 GetPosition() const { return _parent ? Vec3(GetMatrix()[3]) : _localPosition; }
  Quat GetRotation() const { return _parent ? Refreshed()._rotation : _localRotation; }
  Vec3 GetEulerAngles() const { return ToEuler(GetRotation()); }
  /// The product of the scales up to the root, ignoring any skew.
  Vec3 GetScale() const { return Refreshed()._scale; }
  /// From local to world space.
  const Mat4& GetMatrix() const { return Refreshed()._matrix; }
  /// Changes whenever the world pose may have, so that others can keep what they derive from it.
  std::uint32_t GetVersion() const { return Refreshed()._version; }

  void SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
  }
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 GetRight() const { return GetRotation() * Axis::Right; }
  Vec3 GetForward() const { return GetRotation() * Axis::Forward; }

  Vec3 TransformPoint(Vec3 local) const { return Vec3(GetMatrix() * Vec4(local, 1)); }
  /// An axis that is scaled to nothing maps to 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

  /// `Space::Local` is along, or about, the transform's own axes.
  void Translate(Vec3 offset, Space space = Space::Local);
  void Rotate(Quat turn, Space space = Space::Local);
  /// Turns forward toward `point`; nothing when that is where it stands.
  void LookAt(Vec3 point, Vec3 up = Axis::Up);

  Ref<Transform> GetParent() const { return _parent; }
  /// Becomes the last child of `parent`, or a root. `keep` says which pose stays as it is.
  void SetParent(const Ref<Transform>& parent, Space keep = Space::World);
  /// True for `ancestor` itself too.
  bool IsWithin(const Transform& ancestor) const;

  /// Asks the cache for what reading and setting the local pose touch, ahead of a loop over many.
  void PrefetchPose() const {
    __builtin_prefetch(&_isStale, 1);
    __builtin_prefetch(&_localScale, 1);
  }

  /// Good until the hierarchy next changes.
  std::span<Transform* const> GetChildren() const { return _children; }
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  /// Throws when there is no such child.
  Transform& GetChild(int index) const;
  /// The descendant at a path of names such as "Body/Arm", active or not.
  Ref<Transform> Find(std::string_view path) const;

 private:
  friend class World;
  friend class SceneObject;
  friend class TransformWatcher;

  const Transform& Refreshed() const {
    if (_isStale) Refresh();
    return *this;
  }
  /// A stale transform has only stale descendants, so marking stops at the first. Its watchers have
  /// heard of it already: they hear again once it has been refreshed and moves again.
  void MarkMoved() {
    if (std::exchange(_isStale, true)) return;
    if (_watchers) TellWatchers();
    if (!_children.empty()) MarkChildrenMoved();
  }
  void MarkChildrenMoved();
  void TellWatchers() const;
  void Refresh() const;
  void Link(Transform* parent);

  mutable bool _isStale = true;
  mutable std::uint32_t _version = 0;
  mutable TransformWatcher* _watchers = nullptr;
  Transform* _parent = nullptr;
  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale{1};
  std::vector<Transform*> _children;
  mutable Mat4 _matrix;
  mutable Quat _rotation;
  mutable Vec3 _scale;
};

}  // namespace Runtime
