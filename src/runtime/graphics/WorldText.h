#pragma once

#include <string>
#include <vector>

#include "runtime/canvas/text/TextLayout.h"
#include "runtime/graphics/Geometry.h"
#include "runtime/graphics/Renderer.h"

namespace Runtime {

/// Rich text in the world, about its object's origin in the x-y plane. It reads correctly for a
/// camera that looks along the object's forward direction.
class WorldText : public Renderer {
 public:
  static void Describe(TypeBuilder<WorldText>& type);

  void Draw(DrawQueue& queue) override;

  std::string text;
  TextStyle style{.size = 0.5f};  ///< The size is in world units.
  bool facesCamera = false;       ///< Takes the camera's rotation in place of its object's.

 private:
  /// Glyphs whose ink ends at the same edge: an outline, or the letters over it.
  struct Layer {
    float edge = 0;
    Geometry glyphs;
  };

  void LayOut();

  std::string _shownText;
  TextStyle _shownStyle;
  std::vector<Layer> _layers;
  Bounds _bounds;
};

}  // namespace Runtime
