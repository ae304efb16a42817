#pragma once

#include "runtime/host/gl/Gl.h"

namespace Runtime::Gl {

/// Colour and depth with several samples to a pixel, which is what makes edges smooth.
class SmoothTarget {
 public:
  /// The window's framebuffer must be the bound one.
  SmoothTarget();

  /// Directs drawing here.
  void Bind(int width, int height);
  /// Averages the samples into the window, and directs drawing there.
  void Resolve() const;

 private:
  Framebuffer _framebuffer;
  Renderbuffer _color, _depth;
  GLenum _colorFormat;
  int _width = 0, _height = 0;
};

}  // namespace Runtime::Gl
