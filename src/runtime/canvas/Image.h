#pragma once

#include <algorithm>
#include <optional>

#include "runtime/canvas/Graphic.h"

namespace Runtime {

class Sprite;

/// Which way a partly filled image grows: from the left, the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A rectangle of colour, or a sprite tinted by it.
class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& type);

  float GetFillAmount() const { return _fillAmount; }
  /// Clamped to 0 to 1.
  void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.f, 1.f); }

  void Paint(Painter& painter, Rect rect) override;

  Ref<Sprite> sprite;
  Color color;
  /// Makes a gradient from `color` at the top.
  std::optional<Color> bottomColor;
  /// Canvas units; half the shorter side or more makes a disc or a pill.
  float cornerRadius = 0;
  /// How wide the edge is blurred, in canvas units. For shadows and glows.
  float softness = 0;
  FillMethod fillMethod = FillMethod::Horizontal;

 private:
  float _fillAmount = 1;
};

}  // namespace Runtime
