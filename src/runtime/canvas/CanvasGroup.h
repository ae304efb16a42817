#pragma once

#include <algorithm>

#include "runtime/scene/Component.h"

namespace Runtime {

/// Fades and mutes its object and everything below. Nested groups combine.
class CanvasGroup : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  float GetAlpha() const { return _alpha; }
  /// Clamped to 0 to 1. A transparent group still takes touches.
  void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.f, 1.f); }

  /// When false, controls do not react.
  bool isInteractable = true;
  /// When false, touches pass through to what lies behind.
  bool blocksRaycasts = true;

 private:
  float _alpha = 1;
};

}  // namespace Runtime
