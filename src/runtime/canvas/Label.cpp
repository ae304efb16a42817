/*
 * Lays the text out again only when the text, style or rectangle differs from the last paint, and
 * otherwise redraws the glyph quads it kept.
 */
#include "runtime/canvas/Label.h"

#include "runtime/canvas/Painter.h"

namespace Runtime {

void Label::Describe(TypeBuilder<Label>& type) {
  type.Base<Graphic>().Field("text", &Label::text).Field("style", &Label::style);
}

void Label::Paint(Painter& painter, Rect rect) {
  if (text != _shownText || style != _shownStyle || rect != _shownRect) {
    _quads = LayOutText(text, style, rect);
    _shownText = text;
    _shownStyle = style;
    _shownRect = rect;
  }
  painter.DrawGlyphs(_quads);
}

}  // namespace Runtime
