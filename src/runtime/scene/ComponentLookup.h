#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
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

/// Offers the components in reach, nearest first, until `take` returns true.
void SearchComponents(const SceneObject& start, Reach reach, Inactive inactive,
                      FunctionRef<bool(Component&)> take);

/// `dynamic_cast<T*>`, which is slow where it misses, asked once for each class of component. In
/// an object of a given class, the part that is a `T`, if any, always lies at the same offset.
template <class T, class Base>
T* CastComponent(Base& component) {
  static constexpr std::ptrdiff_t NotA = PTRDIFF_MIN;
  static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
  auto* const start = reinterpret_cast<std::byte*>(&component);
  const auto [known, isNew] = offsets.try_emplace(&typeid(component), NotA);
  if (isNew) {
    T* const cast = dynamic_cast<T*>(&component);
    if (cast) known->second = reinterpret_cast<std::byte*>(cast) - start;
    return cast;
  }
  return known->second == NotA ? nullptr : reinterpret_cast<T*>(start + known->second);
}

}  // namespace Detail

/// The component searches that scene objects and components both offer. `T` is a component class,
/// a base of one, or an interface. A search always includes the object it starts from, active or
/// not; through children it goes depth first.
template <class Self>
class ComponentLookup {
 public:
  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(Detail::Reach::Self, Inactive::Include);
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
