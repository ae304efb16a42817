#pragma once

#include <algorithm>
#include <iterator>

#include "runtime/core/Random.h"

namespace Kovenza::Collections::Generic::Extensions {

namespace KovArrayExt {

/// Throws when the array or list is empty.
template <class List>
auto GetRandom(const List& list) {
  return Runtime::Random::Current().Pick(list);
}

}  // namespace KovArrayExt

namespace KovIListExt {

/// Unlike `std::shuffle`, gives the same order from a seed on every platform.
template <class List>
void Shuffle(List& source) {
  Runtime::Random random = Runtime::Random::Current().Fork();
  const auto first = std::begin(source);
  for (int count = static_cast<int>(std::size(source)); count > 1; --count) {
    std::iter_swap(first + random.Range(0, count), first + (count - 1));
  }
}

}  // namespace KovIListExt
}  // namespace Kovenza::Collections::Generic::Extensions
