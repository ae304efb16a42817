#pragma once

#include "runtime/host/gl/Program.h"

/// Every shader puts out colour that is multiplied by its opacity.
namespace Runtime::Gl {

/// Depth as the sun sees it.
extern const ShaderSource ShadowShader;
/// `FrameVertex` triangles. Its switches are LIT, SHADOWED, POINT_LIGHTS (their greatest number),
/// TEXTURED, TEXT and BURNING.
extern const ShaderSource SceneShader;
/// `DrawVertex` triangles. Its switches are TEXTURED and TEXT.
extern const ShaderSource OverlayShader;

}  // namespace Runtime::Gl
