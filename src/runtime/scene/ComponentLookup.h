#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "runtime/core/FunctionRef.h"
#include "runtime/core/Ref.h"

namespace Runtime {

class Component;
class SceneObject;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

namespace Detail {

enum class Reach { Self, Descendants, Ancestors };

/// The object's own components, in order.
std::span<const std::unique_ptr<Component>> GetOwnComponents(const SceneObject& object);

/// Offers the components in reach, nearest first, until `take` returns true.
void SearchComponents(const SceneObject& start, Reach reach, Inactive inactive,
                      FunctionRef<bool(Component&)> take);

/// Where the part of a given class lies in objects of each class that has been asked about: an
/// open table by the address of the class's `type_info`, which a lookup finds at its first slot
/// nearly always.
class CastOffsets {
 public:
  static constexpr std::ptrdiff_t NotA = PTRDIFF_MIN;

  /// Null when `type` has not been asked about yet.
  const std::ptrdiff_t* Find(const std::type_info* type) const {
    for (std::size_t slot = SlotOf(type);; slot = (slot + 1) & _mask) {
      const Entry& entry = _entries[slot];
      if (entry.type == type) return &entry.offset;
      if (!entry.type) return nullptr;
    }
  }
  void Add(const std::type_info* type, std::ptrdiff_t offset);

 private:
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = NotA;
  };

  std::size_t SlotOf(const std::type_info* type) const {
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;  // 2^64 over the golden ratio
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * Spread) >> _shift) &
           _mask;
  }

  /// Never full: a search always ends at an empty slot.
  std::vector<Entry> _entries = std::vector<Entry>(InitialSlots);
  std::size_t _mask = InitialSlots - 1;
  int _shift = 64 - InitialBits;
  std::size_t _count = 0;
  static constexpr int InitialBits = 4;
  static constexpr std::size_t InitialSlots = std::size_t{1} << InitialBits;
};

/// `dynamic_cast<T*>`, which is slow where it misses, asked once for each class of component. In
/// an object of a given class, the part that is a `T`, if any, always lies at the same offset.
template <class T, class Base>
T* CastComponent(Base& component) {
  static CastOffsets offsets;
  auto* const start = reinterpret_cast<std::byte*>(&component);
  const std::type_info* const type = &typeid(component);
  if (const std::ptrdiff_t* offset = offsets.Find(type)) {
    return *offset == CastOffsets::NotA ? nullptr : reinterpret_cast<T*>(start + *offset);
  }
  T* const cast = dynamic_cast<T*>(&component);
  offsets.Add(type, cast ? reinterpret_cast<std::byte*>(cast) - start : CastOffsets::NotA);
  return cast;
}

}  // namespace Detail

/// The component searches that scene objects and components both offer. `T` is a component class,
/// a base of one, or an interface. A search always includes the object it starts from, active or
/// not; through children it goes depth first.
template <class Self>
class ComponentLookup {
 public:
  /// The commonest search: it goes straight through the object's own components.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : Detail::GetOwnComponents(GetStart())) {
      if (T* found = Detail::CastComponent<T>(*component)) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return First<T>(Detail::Reach::Descendants, inactive);
  }
  template <class T>
  Ref<T> GetComponentInParents(Inactive inactive = Inactive::Skip) const {
    return First<T>(Detail::Reach::Ancestors, inactive);
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return All<T>(Detail::Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return All<T>(Detail::Reach::Descendants, inactive);
  }

 private:
  const SceneObject& GetStart() const { return static_cast<const Self&>(*this).GetSceneObject(); }

  template <class T>
  Ref<T> First(Detail::Reach reach, Inactive inactive) const {
    T* found = nullptr;
    Detail::SearchComponents(GetStart(), reach, inactive, [&](auto& component) {
      found = Detail::CastComponent<T>(component);
      return found != nullptr;
    });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> All(Detail::Reach reach, Inactive inactive) const {
    std::vector<Ref<T>> found;
    Detail::SearchComponents(GetStart(), reach, inactive, [&](auto& component) {
      if (T* match = Detail::CastComponent<T>(component)) found.emplace_back(match);
      return false;
    });
    return found;
  }
};

}  // namespace Runtime
