#pragma once

#include <optional>
#include <string_view>

#include "runtime/graphics/Gizmos.h"

namespace Kovenza::Engine::Extensions::KovGUISkinExt {

inline constexpr int DefaultFontPixels = 18;

/// Labels a world position from a gizmo pass, `yOffset` pixels below it. Without a colour the text
/// is white, and a font size of 0 is the default one.
inline void DrawText(std::string_view text, Runtime::Vec3 position,
                     std::optional<Runtime::Color> color = {}, int fontSize = 0,
                     float yOffset = 0) {
  Runtime::Gizmos::DrawText(text, position, color.value_or(Runtime::Colors::White),
                            static_cast<float>(fontSize > 0 ? fontSize : DefaultFontPixels),
                            yOffset);
}

}  // namespace Kovenza::Engine::Extensions::KovGUISkinExt
