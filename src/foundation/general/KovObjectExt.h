#pragma once

#include <type_traits>

#include "runtime/core/Ref.h"

/// Type tests. An absent or destroyed object is of no type.
namespace Kovenza::Extensions::KovObjectExt {

template <class T, class Source>
bool Is(const Source* obj) {
  if constexpr (std::is_convertible_v<const Source*, const T*>) {
    return obj != nullptr;
  } else if constexpr (std::is_polymorphic_v<Source>) {
    return dynamic_cast<const T*>(obj) != nullptr;
  } else {
    return false;
  }
}

template <class T>
bool Is(const Runtime::AnyRef& obj) {
  return Is<T>(obj.GetObject());
}

template <class T>
bool IsNot(const auto& obj) {
  return !Is<T>(obj);
}

}  // namespace Kovenza::Extensions::KovObjectExt
