/*
 * Keeps a copy on the graphics chip of each texture drawn and of the glyph atlas. A texture is
 * uploaded on its first bind and found again by its `Lifetime`, while the atlas is sent again
 * whenever its revision changes. Copies stay until `Sweep` drops those whose source has ended.
 */
#include "runtime/host/gl/TextureCache.h"

#include <algorithm>

#include "runtime/canvas/text/GlyphAtlas.h"
#include "runtime/graphics/Texture.h"

namespace Runtime {
namespace {

// Works on the texture that is bound. The picture is taken by value, so the caller's pixels stay
// unmultiplied.
void Upload(Picture picture) {
  // Multiplied by its opacity, an invisible pixel cannot bleed its colour into its neighbours.
  for (Pixel& pixel : picture.pixels) {
    // Integer division rounds down: 200 at opacity 128 becomes 100.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = *channel * pixel.a / 255;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, picture.pixels.data());
  // Made after the multiplication, so the smaller levels average premultiplied colours too.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

}  // namespace

void TextureCache::Bind(const Texture& texture, GLenum wrap) {
  const Lifetime source(&texture);
  if (const auto found = std::ranges::find(_entries, source, &Entry::source);
      found != _entries.end()) {
    glBindTexture(GL_TEXTURE_2D, found->copy);
  } else {
    _entries.push_back({.source = source});
    glBindTexture(GL_TEXTURE_2D, _entries.back().copy);
    Upload(texture.GetPicture());
  }
  // Wrapping is stored in the texture itself, so it is set on every bind; an earlier bind may have
  // asked for another mode.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void TextureCache::BindGlyphs() {
  const GlyphAtlas& atlas = GlyphAtlas::Current();
  glBindTexture(GL_TEXTURE_2D, _glyphs);
  // Stores the new revision while comparing the old one, so an unchanged atlas costs only the
  // bind.
  if (std::exchange(_glyphRevision, atlas.GetRevision()) == atlas.GetRevision()) return;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::Width, GlyphAtlas::Height, 0, GL_RED,
               GL_UNSIGNED_BYTE, atlas.GetPixels().data());
  // There are no smaller levels here, and the default filter would need them, leaving the texture
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void TextureCache::Sweep() {
  // Erasing an entry deletes its OpenGL texture, so the context has to be current.
  std::erase_if(_entries, [](const Entry& entry) { return entry.source.HasEnded(); });
}

}  // namespace Runtime
