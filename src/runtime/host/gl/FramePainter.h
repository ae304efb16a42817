#pragma once

#include <map>
#include <string>

#include "runtime/graphics/Frame.h"
#include "runtime/host/gl/Program.h"
#include "runtime/host/gl/SmoothTarget.h"
#include "runtime/host/gl/TextureCache.h"

namespace Runtime {

/// Draws frames with OpenGL ES 3.0, into the window of the current context.
class FramePainter {
 public:
  explicit FramePainter(EdgeSmoothing smoothing);

  /// Returns the number of draw calls it took.
  int Paint(const Frame& frame, int width, int height);

  /// What was painted last.
  Picture ReadPixels() const;

 private:
  void PaintShadows(const Frame& frame);
  void PaintScene(const Frame& frame);
  void PaintOverlay(const DrawList& overlay);
  void DrawIndexes(std::uint32_t first, std::uint32_t count);

  /// Each variant of a shader is compiled when it is first needed.
  const Gl::Program& UseProgram(const Gl::ShaderSource& source, const std::string& defines = {});
  /// Returns the shader switch that samples what it bound.
  const char* BindTexture(bool isText, const Ref<Texture>& texture, GLenum wrap);

  std::map<std::pair<const Gl::ShaderSource*, std::string>, Gl::Program> _programs;
  Gl::SmoothTarget _sceneTarget;
  TextureCache _textures;
  Gl::VertexArray _sceneLayout, _overlayLayout;
  Gl::Buffer _sceneVertices, _sceneIndexes, _overlayVertices;
  Gl::Texture _shadowMap;
  Gl::Framebuffer _shadowTarget;
  int _width = 0, _height = 0;
  int _drawCallCount = 0;
};

}  // namespace Runtime
