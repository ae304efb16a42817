/*
 * Draws glyphs when they are first asked for and keeps them as distances to their outline in one
 * atlas of byte-sized texels. A lookup that misses goes through `Rasterize`,
 * `MeasureSignedDistances` and `Encode`, and lands on the current shelf, a row of glyphs as high
 * as its tallest. Rasters are in pixels, the atlas in coarser texels, and the metrics handed out
 * in ems. `_revision` rises whenever a glyph adds pixels.
 */
#include "runtime/canvas/text/GlyphAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "runtime/canvas/text/DistanceField.h"
#include "runtime/core/Files.h"

namespace Runtime {
namespace {

constexpr int PixelsPerEm = 128;
constexpr int PixelsPerTexel = 2;
constexpr int SpreadPixels = int(GlyphAtlas::SpreadEms * PixelsPerEm);
// The side of the filled square in the atlas's corner, which `GetSolidUv` points into.
constexpr int SolidTexels = 4;
constexpr char32_t Substitute = U'?';

/// A glyph's coverage with a margin of `SpreadPixels`, the bottom row first.
struct Raster {
  std::vector<float> coverage;
  int width = 0, height = 0;
  Vec2 corner;  ///< The bottom left one, in pixels from the pen.
  int advance = 0;
};

// Rounds up to whole texels: if the spread were 8, 21 pixels would become (21 + 16 + 1) / 2 * 2 =
// 38.
int WithMargin(int pixels) {
  return (pixels + 2 * SpreadPixels + PixelsPerTexel - 1) / PixelsPerTexel * PixelsPerTexel;
}

/// The atlas value of the texel whose pixels start at (`left`, `bottom`).
std::uint8_t Encode(const std::vector<float>& distances, int width, int left, int bottom) {
  float sum = 0;
  for (int y = bottom; y < bottom + PixelsPerTexel; ++y) {
    for (int x = left; x < left + PixelsPerTexel; ++x) sum += distances[y * width + x];
  }
  const float distance = sum / (PixelsPerTexel * PixelsPerTexel);
  // A distance of 0 gives exactly `Outline`, and `SpreadPixels` outside gives 0; larger distances
  // are clamped.
  const float value = GlyphAtlas::Outline * (1 + distance / SpreadPixels);
  return std::uint8_t(std::lround(std::clamp(value, 0.f, 1.f) * 255));
}

}  // namespace

class GlyphAtlas::Font {
 public:
  explicit Font(const char* fileName) {
    const std::string path = Files::GetInstalledFolder("fonts") / fileName;
    // The library counts its starts, so each font pairs one with a `TTF_Quit`. The failing branch
    // below gives its own back, because no destructor runs after a constructor throws.
    if (TTF_Init() != 0) throw Error("Cannot start the font library: {}", TTF_GetError());
    _face = TTF_OpenFont(path.c_str(), PixelsPerEm);
    if (!_face) {
      TTF_Quit();
      throw Error("Cannot open the font {}", path);
    }
    // Hinting would fit the outlines to the pixel grid of this one size, which distorts them at
    // others.
    TTF_SetFontHinting(_face, TTF_HINTING_NONE);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    TTF_CloseFont(_face);
    TTF_Quit();
  }

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_face, character) != 0; }

  Raster Rasterize(char32_t character) const {
    Raster raster;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    TTF_GlyphMetrics32(_face, character, &minX, &maxX, &minY, &maxY, &raster.advance);
    // A blank such as a space keeps its advance and has no coverage.
    if (maxX <= minX || maxY <= minY) return raster;

    // White on black, so that a pixel's palette index is its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(_face, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
        &SDL_FreeSurface);
    if (!line) return raster;

    // The surface is a whole line of text, which grows left and up where the glyph sticks out.
    const int left = std::max(minX, 0);
    const int top = std::max(TTF_FontAscent(_face) - maxY, 0);
    // Limited to what the surface holds, so the copy does not run past its right or bottom edge.
    const int inkWidth = std::min(maxX - minX, line->w - left);
    const int inkHeight = std::min(maxY - minY, line->h - top);

    raster.width = WithMargin(inkWidth);
    raster.height = WithMargin(inkHeight);
    // The bottom is counted down from `maxY` instead of taken from `minY`, so it stays right when
    // the surface holds fewer rows than the metrics promise.
    raster.corner = Vec2(minX - SpreadPixels, maxY - inkHeight - SpreadPixels);
    raster.coverage.resize(std::size_t(raster.width) * raster.height);
    const auto* pixels = static_cast<const std::uint8_t*>(line->pixels);
    for (int y = 0; y < inkHeight; ++y) {
      // The surface starts with its top row, so the copy reads from the lowest ink row upwards,
      // and steps by `pitch` since rows may be padded.
      const std::uint8_t* from = pixels + (top + inkHeight - 1 - y) * line->pitch + left;
      float* to = &raster.coverage[(y + SpreadPixels) * raster.width + SpreadPixels];
      std::transform(from, from + inkWidth, to, [](std::uint8_t ink) { return ink / 255.f; });
    }
    return raster;
  }

 private:
  TTF_Font* _face = nullptr;
};

GlyphAtlas::GlyphAtlas()
    : _fonts{std::make_unique<Font>("Quicksand-Medium.ttf"),
             std::make_unique<Font>("Quicksand-Bold.ttf")},
      _pixels(std::size_t{Width} * Height),
      _shelfX(SolidTexels + 1) {
  for (int y = 0; y < SolidTexels; ++y) std::fill_n(&_pixels[y * Width], SolidTexels, 255);
}

GlyphAtlas::~GlyphAtlas() = default;

const Glyph& GlyphAtlas::GetGlyph(char32_t character, bool isBold) {
  const std::pair key(character, isBold);
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

  // `false` picks the first font and `true` the second, so the constructor has to list the bold
  // one last.
  const Font& font = *_fonts[isBold];
  // The check against `Substitute` stops endless recursion in a font that lacks even that
  // character.
  if (!font.Has(character) && character != Substitute) return GetGlyph(Substitute, isBold);
  return _glyphs[key] = Add(character, font);
}

// Two texels in from each side of the square, so that blending with neighbouring texels meets only
// filled ones.
Vec2 GlyphAtlas::GetSolidUv() const { return Vec2(SolidTexels * 0.5f) / Vec2(Width, Height); }

Glyph GlyphAtlas::Add(char32_t character, const Font& font) {
  const Raster raster = font.Rasterize(character);
  // The advance is set first, so that the early return below still moves the pen.
  Glyph glyph{.advance = float(raster.advance) / PixelsPerEm};
  const int width = raster.width / PixelsPerTexel;
  const int height = raster.height / PixelsPerTexel;
  if (_shelfX + width > Width) {
    _shelfX = 0;
    // Moves up by the height of the full shelf and starts the new one at height 0.
    _shelfY += std::exchange(_shelfHeight, 0);
  }
  // `GetGlyph` stores this empty glyph too, so a character that found no room is not tried again.
  if (raster.coverage.empty() || _shelfY + height > Height) return glyph;

  const std::vector<float> distances = MeasureSignedDistances(raster.coverage, raster.width);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      _pixels[(_shelfY + y) * Width + _shelfX + x] =
          Encode(distances, raster.width, x * PixelsPerTexel, y * PixelsPerTexel);
    }
  }
  glyph.bounds = {raster.corner.x / PixelsPerEm, raster.corner.y / PixelsPerEm,
                  float(raster.width) / PixelsPerEm, float(raster.height) / PixelsPerEm};
  glyph.uvMin = Vec2(_shelfX, _shelfY) / Vec2(Width, Height);
  glyph.uvMax = Vec2(_shelfX + width, _shelfY + height) / Vec2(Width, Height);

  _shelfX += width;
  _shelfHeight = std::max(_shelfHeight, height);
  ++_revision;
  return glyph;
}

}  // namespace Runtime
