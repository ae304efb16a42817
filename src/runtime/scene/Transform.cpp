/*
 * Keeps local poses as the source of truth and derives world poses from them on demand. Setters
 * store local values and mark the subtree stale, and world setters first convert through the
 * parent; the next world read rebuilds the cached pose from the parent's. `SetParent` checks the
 * move, then goes through `World::Reparent`, which calls back into `Link`. Watchers form a linked
 * list threaded through the watchers themselves.
 */
#include "runtime/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "runtime/scene/World.h"

namespace Runtime {
namespace {

constexpr float SmallestScale = 1e-12f;

/// Per axis; 0 where the divisor is as good as 0.
Vec3 DivideByScale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    // Dividing (4, 3, 2) by a scale of (2, 0, 4) gives (2, 0, 0.5); the absolute value lets
    // mirrored, negative scales divide normally.
    value[axis] = std::abs(scale[axis]) < SmallestScale ? 0 : value[axis] / scale[axis];
  }
  return value;
}

}  // namespace

void TransformWatcher::Watch(const Transform* transform) {
  if (transform == _watched) return;
  if (_watched) {
    // `link` points at whichever pointer leads here, so the first watcher is unlinked just like a
    // later one.
    TransformWatcher** link = &_watched->_watchers;
    while (*link != this) link = &(*link)->_next;
    *link = _next;
  }
  _watched = transform;
  _next = transform ? std::exchange(transform->_watchers, this) : nullptr;
}

Transform::~Transform() {
  for (TransformWatcher* watcher = _watchers; watcher;) {
    // With `_watched` cleared, the watcher's own destructor returns early instead of walking the
    // list of a transform that is gone.
    watcher->_watched = nullptr;
    watcher = std::exchange(watcher->_next, nullptr);
  }
}

void Transform::TellWatchers() const {
  for (TransformWatcher* watcher = _watchers; watcher; watcher = watcher->_next) {
    watcher->OnTransformChanged();
  }
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? Inverse(_parent->GetRotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  // Undoes `Refresh` in reverse, outermost parent first. With position 1, scale 2 and no rotation,
  // a parent-space 5 becomes (5 - 1) / 2 = 2.
  return DivideByScale(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::Translate(Vec3 offset, Space space) {
  SetPosition(GetPosition() + (space == Space::Local ? GetRotation() * offset : offset));
}

void Transform::Rotate(Quat turn, Space space) {
  if (space == Space::Local) {
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's. Normalizing stops rounding errors from building up over many turns.
    SetLocalRotation(glm::normalize(_localRotation * turn));
  } else {
    SetRotation(glm::normalize(turn * GetRotation()));
  }
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = point - GetPosition();
  if (!IsNearlyZero(direction)) SetRotation(LookRotation(direction, up));
}

void Transform::SetParent(const Ref<Transform>& parent, Space keep) {
  Transform* const newParent = parent.Get();
  if (newParent == _parent || _isDying) return;
  if (newParent) {
    // A cycle would make the recursive walks up the parents endless. All checks come before the
    // first write, so a throw changes nothing.
    if (newParent->IsWithin(*this)) throw ArgumentError("An object cannot be inside itself");
    if (newParent->_isDying) throw ArgumentError("The new parent is being destroyed");
    if (newParent->GetSceneObject().IsTemplate() != GetSceneObject().IsTemplate()) {
      throw ArgumentError("A template and a live object cannot be parent and child");
    }
  }
  // The world pose must be read while the old parent is still linked. Writing the local fields
  // directly is enough, because `Link` marks the transform moved afterwards.
  if (keep == Space::World) {
    const Vec3 position = GetPosition();
    const Quat rotation = GetRotation();
    const Vec3 scale = GetScale();
    _localPosition = newParent ? newParent->InverseTransformPoint(position) : position;
    _localRotation = newParent ? Inverse(newParent->GetRotation()) * rotation : rotation;
    _localScale = newParent ? DivideByScale(scale, newParent->GetScale()) : scale;
  }
  World::Current().Reparent(*this, newParent);
}

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= GetChildCount()) {
    throw ArgumentError("{} has no child {}", GetSceneObject().GetDebugName(), index);
  }
  return *_children[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Transform* child : _children) {
    if (child->GetSceneObject().GetName() != path.substr(0, slash)) continue;
    // The first child with a matching name decides: a later sibling of the same name is not tried,
    // even if the rest of the path fails here.
    return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
  }
  return {};
}

void Transform::MarkChildrenMoved() {
  for (Transform* child : _children) child->MarkMoved();
}

void Transform::Refresh() const {
  const glm::mat3 axes = glm::mat3_cast(_localRotation);
  _matrix = Mat4(Vec4(axes[0] * _localScale.x, 0), Vec4(axes[1] * _localScale.y, 0),
                 Vec4(axes[2] * _localScale.z, 0), Vec4(_localPosition, 1));
  _rotation = _localRotation;
  _scale = _localScale;
  if (_parent) {
    // `GetMatrix` refreshes the parent, which is why the next two lines can read its cached fields
    // directly; this line has to stay first.
    _matrix = _parent->GetMatrix() * _matrix;
    _rotation = _parent->_rotation * _rotation;
    _scale *= _parent->_scale;
  }
  _isStale = false;
  // Counts refreshes, not moves: three moves between two calls of `GetVersion` raise it by one.
  ++_version;
}

void Transform::Link(Transform* parent) {
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  // The new parent may be stale, and a stale transform must have only stale descendants.
  MarkMoved();
}

}  // namespace Runtime
