#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "runtime/core/Object.h"

namespace Runtime {

/// What all `Ref`s share. Two are equal when they were made from the same object, also after that
/// object's destruction, so they are sound keys of a map.
class AnyRef {
 public:
  explicit operator bool() const { return _target.GetObject() != nullptr; }
  Object* GetObject() const { return _target.GetObject(); }

  bool IsSameAs(const AnyRef& other) const { return _target == other._target; }
  std::size_t GetHash() const { return std::hash<const void*>()(_target._anchor); }
  /// Asks the cache for what checking the handle reads, ahead of a loop over many.
  void Prefetch() const { __builtin_prefetch(_target._anchor); }

 protected:
  AnyRef() = default;
  explicit AnyRef(const Object* object) : _target(object) { Retain(); }
  AnyRef(const AnyRef& other) : _target(other._target) { Retain(); }
  AnyRef(AnyRef&& other) noexcept = default;
  ~AnyRef() {
    Detail::Anchor* anchor = _target._anchor;
    if (anchor && --anchor->refs == 0 && anchor->refsOwnObject) DeleteTarget();
  }

  void SwapTarget(AnyRef& other) noexcept { std::swap(_target._anchor, other._target._anchor); }
  [[noreturn]] void FailEmpty() const;

 private:
  void Retain() {
    if (_target._anchor) ++_target._anchor->refs;
  }
  void DeleteTarget();

  Lifetime _target;
};

/// A handle to a scene object, a component or an asset, or to an interface that one of them
/// implements. It reads as empty once its target is destroyed, and using an empty one throws.
///
/// Scenes own their objects whoever refers to them. An asset made at run time lives as long as
/// some `Ref` holds it. `T` may be incomplete wherever the handle is only stored or copied.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const Ref&) = default;
  Ref(Ref&&) noexcept = default;
  ~Ref() = default;

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : AnyRef(AsObject(target)), _pointer(target) {}

  template <class U>
    requires(!std::derived_from<U, AnyRef> && std::convertible_to<U*, T*>)
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : AnyRef(other), _pointer(other.Get()) {}

  Ref& operator=(Ref other) noexcept {
    SwapTarget(other);
    _pointer = other._pointer;
    return *this;
  }

  /// Null when empty. A pointer into a scene stays good until the end of the frame.
  T* Get() const { return *this ? _pointer : nullptr; }

  T* operator->() const {
    if (!*this) FailEmpty();
    return _pointer;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as a `U`, or empty when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(GetObject());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return IsSameAs(other);
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  static const Object* AsObject(U* target) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return target;
    } else {
      return dynamic_cast<const Object*>(target);
    }
  }

  T* _pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Runtime

template <class T>
struct std::hash<Runtime::Ref<T>> {
  std::size_t operator()(const Runtime::Ref<T>& ref) const { return ref.GetHash(); }
};
