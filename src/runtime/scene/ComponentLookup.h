#pragma once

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
      found = dynamic_cast<T*>(&component);
      return found != nullptr;
    });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> All(Detail::Reach reach, Inactive inactive) const {
    std::vector<Ref<T>> found;
    Detail::SearchComponents(GetStart(), reach, inactive, [&](auto& component) {
      if (T* match = dynamic_cast<T*>(&component)) found.emplace_back(match);
      return false;
    });
    return found;
  }
};

}  // namespace Runtime
