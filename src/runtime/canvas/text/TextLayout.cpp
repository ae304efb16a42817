/*
 * Turns rich text into positioned, textured quads. The parsed characters are cut into lines, the
 * lines' heights are summed to centre the block, and each line is then placed from top to bottom.
 * Measuring and placing both run a fresh `Pen` over the same characters, so that widths and final
 * positions agree. Lines are spans into the parsed characters, which must therefore outlive them.
 * Outlines come last, as altered copies of the finished quads.
 */
#include "runtime/canvas/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "runtime/canvas/text/GlyphAtlas.h"
#include "runtime/canvas/text/RichText.h"
#include "runtime/reflection/TypeBuilder.h"

namespace Runtime {
namespace {

constexpr float LineHeightEms = 1.2f;
/// From the bottom of a line; it puts the middle of capitals and digits at the line's middle.
constexpr float BaselineEms = 0.25f;
constexpr float TabStopEms = 2;
constexpr float ItalicSlant = 0.2f;
constexpr float UnderlineBottomEms = -0.16f;
constexpr float UnderlineThicknessEms = 0.07f;
// Stays short of the full spread: there the edge would be 0, the value the field also has far
// outside the glyph, and the quad's background would begin to show.
constexpr float MaxOutlineEms = GlyphAtlas::SpreadEms * 0.9f;

struct Line {
  std::span<const RichCharacter> characters;
  float width = 0;
  float size = 0;  ///< Of its largest character.
};

/// Walks along one line.
class Pen {
 public:
  explicit Pen(const TextStyle& style) : _tabStop(TabStopEms * style.size) {}

  /// Moves past `character` and returns where that starts.
  float Pass(const RichCharacter& character) {
    const float start = character.position.value_or(_x);
    // A tab goes to the next stop strictly to the right: with stops every 48, both 50 and 48 lead
    // to 96. A style of size 0 has no stops and would divide by zero, so its tab advances like a
    // space.
    _x = character.code == U'\t' && _tabStop > 0
             ? (std::floor(start / _tabStop) + 1) * _tabStop
             : start + GetGlyph(character).advance * character.size;
    return start;
  }

  float GetX() const { return _x; }

  static const Glyph& GetGlyph(const RichCharacter& character) {
    // Control characters are all treated as a space.
    return GlyphAtlas::Current().GetGlyph(std::max(character.code, U' '), character.isBold);
  }

 private:
  float _tabStop;
  float _x = 0;
};

/// Takes up to a line feed, or up to the last space that fits; a longer word is cut.
Line TakeLine(std::span<const RichCharacter>& rest, const TextStyle& style, float maxWidth) {
  // Every path that ends a line goes through here, which drops the taken characters from `rest`
  // along with the line feed or space that ended it. An empty line has no character to give it a
  // height, so it gets the style's.
  const auto take = [&](Line line, std::size_t skipped) {
    rest = rest.subspan(line.characters.size() + skipped);
    if (line.characters.empty()) line.size = style.size;
    return line;
  };
  Pen pen(style);
  Line line, beforeLastSpace;
  for (const RichCharacter& character : rest) {
    if (character.code == U'\n') return take(line, 1);
    // Saved before the space is added, so a wrapped line neither contains nor measures it.
    if (character.code == U' ') beforeLastSpace = line;
    pen.Pass(character);
    // A line keeps at least one character however narrow the box is; otherwise `rest` would never
    // shrink and the caller would loop forever.
    if (maxWidth > 0 && pen.GetX() > maxWidth && !line.characters.empty()) {
      return beforeLastSpace.characters.empty() ? take(line, 0) : take(beforeLastSpace, 1);
    }
    // The maximum matters because a position tag can move the pen back to the left.
    line = {rest.first(line.characters.size() + 1), std::max(line.width, pen.GetX()),
            std::max(line.size, character.size)};
  }
  return take(line, 0);
}

// Corners and texture coordinates both come from here, so their orders match.
std::array<Vec2, 4> Corners(Vec2 min, Vec2 max) {
  return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
}

GlyphQuad PlaceGlyph(const Glyph& glyph, const RichCharacter& character, Vec2 pen) {
  const Vec2 min = glyph.bounds.GetMin();
  GlyphQuad quad{Corners(min, min + glyph.bounds.GetSize()), Corners(glyph.uvMin, glyph.uvMax),
                 character.color, GlyphAtlas::Outline};
  for (Vec2& corner : quad.corners) {
    // Slanting happens in ems around the baseline, before the rise is added, so a raised letter
    // isn't pushed sideways. A corner 0.7 em up moves 0.14 em to the right.
    if (character.isItalic) corner.x += corner.y * ItalicSlant;
    corner = pen + Vec2(0, character.rise) + corner * character.size;
  }
  return quad;
}

GlyphQuad PlaceUnderline(const RichCharacter& character, Vec2 pen, float width, float lineSize) {
  const Vec2 min = pen + Vec2(0, UnderlineBottomEms * lineSize);
  const Vec2 solid = GlyphAtlas::Current().GetSolidUv();
  return {Corners(min, min + Vec2(width, UnderlineThicknessEms * lineSize)), Corners(solid, solid),
          character.color, GlyphAtlas::Outline};
}

void PlaceLine(const Line& line, const TextStyle& style, Vec2 origin,
               std::vector<GlyphQuad>& quads) {
  Pen pen(style);
  for (const RichCharacter& character : line.characters) {
    const float start = pen.Pass(character);
    const Vec2 place = origin + Vec2(start, 0);
    const Glyph& glyph = Pen::GetGlyph(character);
    if (glyph.bounds.width > 0) quads.push_back(PlaceGlyph(glyph, character, place));
    if (character.isUnderlined) {
      quads.push_back(PlaceUnderline(character, place, pen.GetX() - start, line.size));
    }
  }
}

/// All outlines go first, so that none covers a neighbouring letter.
void AddOutlines(const TextStyle& style, std::vector<GlyphQuad>& quads) {
  // An outline of 0.09375 em is half the spread, so the edge drops from 0.5 to 0.25 and the same
  // quad shows a fatter shape.
  const float reach = std::min(style.outlineEms, MaxOutlineEms) / GlyphAtlas::SpreadEms;
  std::vector<GlyphQuad> outlines = quads;
  for (GlyphQuad& outline : outlines) {
    const float opacity = outline.color.a;
    outline.color = style.outlineColor;
    outline.color.a *= opacity;
    outline.edge = GlyphAtlas::Outline * (1 - reach);
  }
  quads.insert(quads.begin(), outlines.begin(), outlines.end());
}

/// The share of a line's spare room that goes to its left.
float GetIndentShare(TextAlignment alignment) {
  if (alignment == TextAlignment::Left) return 0;
  return alignment == TextAlignment::Center ? 0.5f : 1;
}

}  // namespace

void TextStyle::Describe(TypeBuilder<TextStyle>& type) {
  type.Field("size", &TextStyle::size)
      .Field("color", &TextStyle::color)
      .Field("isBold", &TextStyle::isBold)
      .Field("alignment", &TextStyle::alignment)
      .Field("outlineEms", &TextStyle::outlineEms)
      .Field("outlineColor", &TextStyle::outlineColor);
}

std::vector<GlyphQuad> LayOutText(std::string_view text, const TextStyle& style, Rect box) {
  const std::vector<RichCharacter> characters = ParseRichText(text, style, box.width);
  std::vector<Line> lines;
  float height = 0;
  for (std::span rest(characters); !rest.empty();) {
    height += lines.emplace_back(TakeLine(rest, style, box.width)).size * LineHeightEms;
  }

  std::vector<GlyphQuad> quads;
  // Starts at the top of the block, and each line steps down before it is placed. In a box of
  // height 100 at y = 0, two lines of size 20 take 48: the start is 74, and the baselines are 55
  // and 31.
  float bottom = box.y + (box.height + height) / 2;
  for (const Line& line : lines) {
    bottom -= line.size * LineHeightEms;
    const float left = box.x + (box.width - line.width) * GetIndentShare(style.alignment);
    PlaceLine(line, style, {left, bottom + line.size * BaselineEms}, quads);
  }
  if (style.outlineEms > 0) AddOutlines(style, quads);
  return quads;
}

}  // namespace Runtime
