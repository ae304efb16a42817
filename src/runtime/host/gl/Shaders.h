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
/// One triangle over the screen, without vertices, that draws the pixels of `uPicture` (of pixels
/// `uTexelSize` wide and high) which lie on the steps of edges, smoothed, over a copy of it.
extern const ShaderSource EdgeFilterShader;

}  // namespace Runtime::Gl
