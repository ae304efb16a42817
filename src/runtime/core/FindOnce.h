#pragma once

#include <concepts>
#include <utility>

namespace Runtime {

/// `field`, filled by `find()` when it is empty, and kept from then on: the one shape of a lookup
/// that an object keeps. `field` is a `Ref`, or an `std::optional` of a value worked out once. A
/// reference that content has set is left as it is, and an empty `find()` is asked again next time.
///
///   Camera& GetCamera() { return *FindOnce(_camera, [] { return Camera::GetMain(); }); }
template <class Field, std::invocable Find>
Field& FindOnce(Field& field, Find&& find) {
  if (!field) field = std::forward<Find>(find)();
  return field;
}

}  // namespace Runtime
