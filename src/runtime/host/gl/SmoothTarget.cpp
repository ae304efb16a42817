#include "runtime/host/gl/SmoothTarget.h"

namespace Runtime::Gl {
namespace {

/// Every OpenGL ES 3.0 device offers this many.
constexpr int SamplesPerPixel = 4;

/// Samples can only be averaged into a buffer of their own format.
GLenum GetWindowFormat() {
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

SmoothTarget::SmoothTarget() : _colorFormat(GetWindowFormat()) {}

void SmoothTarget::Bind(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, width, height);
  if (width == _width && height == _height) return;

  _width = width;
  _height = height;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SamplesPerPixel, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(_color, _colorFormat, GL_COLOR_ATTACHMENT0);
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SmoothTarget::Resolve() const {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // A phone's graphics chip then never writes the samples out to memory.
  const GLenum used[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, used);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Runtime::Gl
