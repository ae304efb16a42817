#pragma once

#include <algorithm>
#include <limits>

#include "runtime/core/Math.h"
#include "runtime/core/Reactive.h"

// Upgrades compound without limit, so money and rates stop at the ends of their range.

namespace Kovenza::Casaloft::Engine {

inline void AddSaturating(Runtime::Reactive<int>& value, double amount) {
  value.Set(Runtime::SaturateToInt(value.Get() + amount));
}

inline void AddSaturating(Runtime::Reactive<float>& value, float amount) {
  constexpr float Largest = std::numeric_limits<float>::max();
  value.Set(std::clamp(value.Get() + amount, -Largest, Largest));
}

}  // namespace Kovenza::Casaloft::Engine
