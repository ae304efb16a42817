#pragma once

#include <vector>

#include "runtime/core/Object.h"
#include "runtime/host/gl/Gl.h"

namespace Runtime {

class Texture;

/// Sends textures and the glyph atlas to the graphics chip when they are first used.
class TextureCache {
 public:
  void Bind(const Texture& texture, GLenum wrap);
  void BindGlyphs();

  /// Frees the copies of textures that are gone.
  void Sweep();

 private:
  struct Entry {
    Lifetime source;
    Gl::Texture copy;
  };

  std::vector<Entry> _entries;
  Gl::Texture _glyphs;
  int _glyphRevision = 0;
};

}  // namespace Runtime
