#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/canvas/text/TextLayout.h"

namespace Runtime {

/// One character with the effect of all tags around it. Lengths are in the units of the style.
struct RichCharacter {
  char32_t code = 0;
  float size = 0;
  float rise = 0;  ///< Above the line's baseline.
  Color color;
  bool isBold = false;
  bool isItalic = false;
  bool isUnderlined = false;
  std::optional<float> position;  ///< From the start of the line, when a tag puts it there.
};

/// Reads UTF-8 text with these tags, each of which lasts until its closing tag or the end:
/// - `<b>`, `<i>`, `<u>`, `<sub>`, `<sup>`;
/// - `<color=#RGB>`, also with four, six or eight digits or a common name such as `red`;
/// - `<size=N>`, `<size=+N>` and `<size=-N>`, the last two counted from the style's size;
/// - `<pos=N>`, which moves the pen along the line.
///
/// `N` is in the style's units, or ends in `em` or `%`; `pos` takes percentages of `lineWidth`.
/// Anything else between angle brackets is ordinary text.
std::vector<RichCharacter> ParseRichText(std::string_view text, const TextStyle& style,
                                         float lineWidth = 0);

}  // namespace Runtime
