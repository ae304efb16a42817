#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "runtime/core/Context.h"
#include "runtime/core/Math.h"

namespace Runtime {

/// Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
  Rect bounds;  ///< Empty for a glyph that leaves no ink.
  Vec2 uvMin;   ///< At the bottom left of `bounds`.
  Vec2 uvMax;
  float advance = 0;
};

/// One picture of every glyph used so far, as distance fields, so that text is sharp at any size.
///
/// A texel is one byte: `Outline` on a glyph's outline, more inside and less outside. To draw, take
/// `d` from a linearly filtered sample and cover `clamp((d - edge) / fwidth(d) + 0.5, 0, 1)`.
class GlyphAtlas {
 public:
  static constexpr int Width = 2048;
  static constexpr int Height = 1024;
  static constexpr float Outline = 0.5f;
  /// How far from the outline the field reaches 0 and 1.
  static constexpr float SpreadEms = 0.1875f;

  /// Opens the fonts on first use; an application that draws no text never does.
  static GlyphAtlas& Current() { return Shared<GlyphAtlas>(); }

  GlyphAtlas();
  ~GlyphAtlas();

  /// Adds the glyph when it is new. Once the atlas is full, new glyphs leave no ink.
  const Glyph& GetGlyph(char32_t character, bool isBold);

  /// Texture coordinates of a spot that is inside at any edge, for drawing plain bars.
  Vec2 GetSolidUv() const;

  /// `Height` rows of `Width` bytes, the row at v = 0 first.
  std::span<const std::uint8_t> GetPixels() const { return _pixels; }
  /// Grows whenever the pixels change.
  int GetRevision() const { return _revision; }

 private:
  class Font;

  Glyph Add(char32_t character, const Font& font);

  std::array<std::unique_ptr<Font>, 2> _fonts;  ///< Regular, bold.
  std::map<std::pair<char32_t, bool>, Glyph> _glyphs;
  std::vector<std::uint8_t> _pixels;
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
  int _revision = 1;
};

}  // namespace Runtime
