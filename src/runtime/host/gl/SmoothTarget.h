#pragma once

#include <optional>

#include "runtime/host/EdgeSmoothing.h"
#include "runtime/host/gl/Gl.h"
#include "runtime/host/gl/Program.h"

namespace Runtime::Gl {

/// Where the scene is drawn before it goes to the window with smooth edges.
class SmoothTarget {
 public:
  /// The window's framebuffer must be the bound one.
  explicit SmoothTarget(EdgeSmoothing smoothing);

  EdgeSmoothing GetSmoothing() const { return _smoothing; }

  /// Directs drawing here.
  void Bind(int width, int height);
  /// Puts what was drawn into the window with its edges smoothed, and directs drawing there.
  void Resolve() const;

 private:
  void Allocate();
  void Filter() const;

  EdgeSmoothing _smoothing;
  Framebuffer _framebuffer;
  /// The samples' colour, or the filter's picture.
  Renderbuffer _color, _depth;
  Texture _picture;
  std::optional<Program> _filter;
  VertexArray _noVertices;
  GLenum _colorFormat;
  int _width = 0, _height = 0;
};

}  // namespace Runtime::Gl
