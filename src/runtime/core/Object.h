#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Runtime {

class Object;
class TypeInfo;

namespace Detail {

/// The part of an object that outlives it for as long as any handle looks at it.
struct Anchor {
  Object* object = nullptr;
  std::uint32_t watchers = 0;
  std::uint32_t refs = 0;
  bool refsOwnObject = false;
};

}  // namespace Detail

/// Watches an object without keeping it alive. Like all handles, for the main thread only.
class Lifetime {
 public:
  /// Watches nothing, and so never ends.
  Lifetime() = default;
  explicit Lifetime(const Object* object);
  Lifetime(const Lifetime& other) : Lifetime(other._anchor) {}
  Lifetime(Lifetime&& other) noexcept : _anchor(std::exchange(other._anchor, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(_anchor, other._anchor);
    return *this;
  }
  ~Lifetime() {
    if (_anchor && --_anchor->watchers == 0) delete _anchor;
  }

  bool HasEnded() const { return _anchor && !_anchor->object; }
  Object* GetObject() const { return _anchor ? _anchor->object : nullptr; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Object;
  friend class AnyRef;

  explicit Lifetime(Detail::Anchor* anchor) : _anchor(anchor) {
    if (_anchor) ++_anchor->watchers;
  }

  Detail::Anchor* _anchor = nullptr;
};

/// Anything a `Ref` can point to: a scene object, a component or an asset.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// The object's exact class. Not known yet inside its constructor.
  const TypeInfo& GetTypeInfo() const { return *_type; }

  /// How the log names this object.
  virtual std::string GetDebugName() const = 0;

  /// Goes up whenever an object expires. While it stands still, lifetimes once seen alive still
  /// are, which spares a loop over many of them a read of each.
  static std::uint64_t CountExpiries() { return _expiries; }

 protected:
  Object();

  /// Empties every `Ref` to this object and ends everything it owns.
  void Expire() {
    _lifetime._anchor->object = nullptr;
    ++_expiries;
  }
  bool HasExpired() const { return _lifetime.HasEnded(); }

  /// From now on the object is deleted together with the last `Ref` to it.
  void HandOverToRefs() { _lifetime._anchor->refsOwnObject = true; }

 private:
  friend class AnyRef;
  friend class Lifetime;
  friend class TypeInfo;

  /// Objects live on the main thread only, so a plain count will do.
  static inline std::uint64_t _expiries = 0;

  Lifetime _lifetime;
  const TypeInfo* _type = nullptr;
};

inline Lifetime::Lifetime(const Object* object)
    : Lifetime(object ? object->_lifetime._anchor : nullptr) {}

}  // namespace Runtime
