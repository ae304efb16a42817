#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "runtime/core/Math.h"

namespace Runtime {

template <class T>
class TypeBuilder;

enum class TextAlignment { Left, Center, Right };

struct TextStyle {
  static void Describe(TypeBuilder<TextStyle>& type);

  float size = 24;  ///< Of one em, in the units of the box the text is laid out in.
  Color color;
  bool isBold = false;
  TextAlignment alignment = TextAlignment::Center;
  float outlineEms = 0;  ///< Up to about 0.15.
  Color outlineColor = Colors::Black;

  bool operator==(const TextStyle&) const = default;
};

/// One piece of the `GlyphAtlas` to draw.
struct GlyphQuad {
  std::array<Vec2, 4> corners;  ///< Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> uvs;
  Color color;
  float edge = 0.5f;  ///< The atlas value at which the ink ends.
};

/// The quads of UTF-8 rich text (see `ParseRichText`) in drawing order, with y up. The lines are
/// centred vertically in `box` and wrap at its width; a box without width never wraps, so an empty
/// box aligns the text about a point.
std::vector<GlyphQuad> LayOutText(std::string_view text, const TextStyle& style, Rect box = {});

}  // namespace Runtime
