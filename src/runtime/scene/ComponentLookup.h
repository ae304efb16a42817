#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

/// Offers the components in reach, nearest first, until `take` returns true.
void SearchComponents(const SceneObject& start, Reach reach, Inactive inactive,
                      FunctionRef<bool(Component&)> take);

/// `dynamic_cast<T*>`, which is slow where it misses, asked once for each class of component. In
/// an object of a given class, the part that is a `T`, if any, always lies at the same offset.
template <class T, class Base>
T* CastComponent(Base& component) {
  static constexpr std::ptrdiff_t NotA = PTRDIFF_MIN;
  struct Known {
    const std::type_info* type;
    std::ptrdiff_t offset;
  };
  // Few classes are ever asked about one `T`, so a short list beats a hash.
  static std::vector<Known> known;
  const std::type_info& type = typeid(component);
  auto* const start = reinterpret_cast<std::byte*>(&component);
  const auto found = std::ranges::find(known, &type, &Known::type);
  if (found != known.end()) {
    return found->offset == NotA ? nullptr : reinterpret_cast<T*>(start + found->offset);
  }
  T* const cast = dynamic_cast<T*>(&component);
  known.push_back({&type, cast ? reinterpret_cast<std::byte*>(cast) - start : NotA});
  return cast;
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
