/*
 * Gives the scene an offscreen framebuffer and brings it to the window with smooth edges in one of
 * two ways. With samples, colour and depth are multisampled renderbuffers, and the blit to the
 * window averages them. With the filter, colour is a plain texture that is copied over as it is,
 * after which a shader redraws just the edge pixels from it. A frame calls `Bind`, draws, then
 * calls `Resolve`, which relies on the framebuffer and size that `Bind` left.
 */
#include "runtime/host/gl/SmoothTarget.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "runtime/host/gl/Shaders.h"

namespace Runtime::Gl {
namespace {

/// Every OpenGL ES 3.0 device offers this many.
constexpr int SamplesPerPixel = 4;

/// Samples can only be averaged into a buffer of their own format.
GLenum GetWindowFormat() {
  // This asks the framebuffer that is bound now, which is why the window's has to be bound during
  // construction.
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

/// Whether the context draws on the processor: Mesa's renderers and Android's emulator's.
bool IsSoftware() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // `glGetString` returns null when it fails, and a view cannot be made from null.
  const std::string_view name = renderer ? renderer : "";
  constexpr std::array<std::string_view, 4> software{"llvmpipe", "softpipe", "swrast",
                                                     "SwiftShader"};
  return std::ranges::any_of(
      software, [&](std::string_view known) { return name.find(known) != std::string_view::npos; });
}

}  // namespace

// `Chosen` is settled here once, so the rest of the class meets only a definite way of smoothing.
SmoothTarget::SmoothTarget(EdgeSmoothing smoothing)
    : _smoothing(smoothing != EdgeSmoothing::Chosen ? smoothing
                 : IsSoftware()                     ? EdgeSmoothing::Filter
                                                    : EdgeSmoothing::Samples),
      _colorFormat(GetWindowFormat()) {
  if (_smoothing == EdgeSmoothing::Filter) _filter.emplace(EdgeFilterShader, "");
}

void SmoothTarget::Bind(int width, int height) {
  // Bound before the size test because `Allocate` attaches to whichever framebuffer is bound. The
  // stored size starts at 0 by 0, so the first real size allocates.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, width, height);
  if (width == _width && height == _height) return;

  _width = width;
  _height = height;
  Allocate();
}

void SmoothTarget::Allocate() {
  const bool isSampled = _smoothing == EdgeSmoothing::Samples;
  // Zero samples means ordinary storage. Depth has to have as many samples as colour, or the
  // framebuffer is incomplete, and the filter's texture is not multisampled.
  const int samples = isSampled ? SamplesPerPixel : 0;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (isSampled) return attach(_color, _colorFormat, GL_COLOR_ATTACHMENT0);

  // A texture's storage cannot be resized, so a new size takes a new texture.
  _picture = Texture();
  glBindTexture(GL_TEXTURE_2D, _picture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _width, _height);
  // The filter looks halfway between two pixels and counts on linear filtering to return their
  // average.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Looks along an edge can run past the border; clamping repeats the outermost pixels there
  // instead of wrapping to the far side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);
}

void SmoothTarget::Resolve() const {
  // Only the draw side moves to the window. The read side has to be still the framebuffer from
  // `Bind`, as the blit takes its pixels from there.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles are equal because a multisampled blit cannot scale.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  if (_smoothing == EdgeSmoothing::Filter) return Filter();

  // A phone's graphics chip then never writes the samples out to memory.
  const GLenum used[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
  // This has to follow the blit, which still needs the samples, and precede the next line, which
  // unbinds them from the read side.
  glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, used);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SmoothTarget::Filter() const {
  // `_picture` is the colour attachment of the other framebuffer, so drawing there while sampling
  // it would be a feedback loop.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // These stay off afterwards, so later drawing has to enable what it needs.
  for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) {
    glDisable(capability);
  }
  glBindTexture(GL_TEXTURE_2D, _picture);
  _filter->Use();
  // The sampler reads unit 0, so that has to be the active unit when the picture is bound above.
  _filter->Set("uPicture", 0);
  _filter->Set("uTexelSize", Vec2(1.0f / _width, 1.0f / _height));
  glBindVertexArray(_noVertices);
  // Vertex numbers 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), one triangle that covers the
  // whole window. If an edge ends 1 pixel one way and 2.5 the other, a pixel that blends takes 0.5
  // - 1 / 3.5, about 0.21, of its neighbour.
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Runtime::Gl
