#pragma once

#include <string>
#include <vector>

#include "runtime/canvas/Graphic.h"
#include "runtime/canvas/text/TextLayout.h"

namespace Runtime {

/// Rich text that wraps in its rectangle. Touches pass through it unless content says otherwise.
class Label : public Graphic {
 public:
  static void Describe(TypeBuilder<Label>& type);

  Label() { isRaycastTarget = false; }

  void Paint(Painter& painter, Rect rect) override;

  std::string text;
  TextStyle style;

 private:
  std::string _shownText;
  TextStyle _shownStyle;
  Rect _shownRect;
  std::vector<GlyphQuad> _quads;
};

}  // namespace Runtime
