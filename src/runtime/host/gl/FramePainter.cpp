/*
 * Paints a `Frame` with OpenGL ES 3.0 in three passes: the depth of what casts shadows, the scene
 * into its own target, and the overlay over the resolved scene. Each batch picks a shader variant
 * by a text of `#define` lines, and `UseProgram` keeps the program for each text. OpenGL's state
 * outlives a call, so the passes depend on what the constructor sets once and on what the pass
 * before leaves behind. `ReadPixels` belongs after `Paint`, whose size it uses.
 */
#include "runtime/host/gl/FramePainter.h"

#include <cmath>
#include <cstddef>

#include "runtime/graphics/Lighting.h"
#include "runtime/graphics/Texture.h"
#include "runtime/host/gl/Shaders.h"

namespace Runtime {
namespace {

// Unit 0 is for the textures of the batches; the shadow map has a unit to itself, so they do not
// replace it.
constexpr int ShadowMapUnit = 1;
constexpr float ShadowBlurTexels = 1.1f;
/// Nothing is drawn into the rim of the shadow map, so all that lies beyond it is in the sun.
constexpr int ShadowRimPixels = 2;

/// OpenGL takes an offset into a buffer as a pointer.
const void* ToPointer(std::size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

template <class Vertex>
void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
  // Records into the bound vertex array and reads from the bound array buffer, so both must be
  // bound first. Types other than float are normalised: an unsigned byte of 255 arrives in the
  // shader as 1.0.
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), ToPointer(offset));
}

template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& values) {
  glBindBuffer(target, buffer);
  glBufferData(target, values.size() * sizeof(T), values.data(), GL_STREAM_DRAW);
}

void SetLights(const Gl::Program& program, const Frame& frame) {
  const Sunlight& sun = frame.sun;
  program.Set("uTowardSun", sun.towardSun);
  program.Set("uSunColor", sun.color);
  program.Set("uSkyColor", sun.skyColor);
  program.Set("uGroundColor", sun.groundColor);
  program.Set("uShadowStrength", sun.shadowStrength);
  program.Set("uShadowViewProjection", sun.shadowViewProjection);
  program.Set("uShadowTexelSize", sun.shadowTexelSize);
  // The blur's step as a share of the map's side, the unit of texture coordinates.
  program.Set("uShadowStep", ShadowBlurTexels / Frame::ShadowMapPixels);
  program.Set("uShadowMap", ShadowMapUnit);
  // Without point lights the shader is built without `POINT_LIGHTS`, so there is nothing to set.
  if (frame.pointLights.empty()) return;

  std::vector<Vec4> places, colors;
  for (const PointLight& light : frame.pointLights) {
    // The fourth component carries the inverse of the range, which must not be 0: a range of 4 is
    // passed as 0.25.
    places.emplace_back(light.position, 1 / light.range);
    colors.emplace_back(Lighting::ToLinear(light.color) * light.intensity, 0);
  }
  program.Set("uLightCount", static_cast<int>(places.size()));
  program.Set("uLightPlaces", places);
  program.Set("uLightColors", colors);
}

void SetClip(const std::optional<Rect>& clip) {
  Gl::SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto round = [](float pixels) { return SaturateToInt(std::round(pixels)); };
  // A negative width or height is an error to `glScissor`, so an inverted clip becomes an empty
  // one and hides the batch.
  glScissor(round(clip->x), round(clip->y), std::max(round(clip->width), 0),
            std::max(round(clip->height), 0));
}

}  // namespace

FramePainter::FramePainter(EdgeSmoothing smoothing) : _sceneTarget(smoothing) {
  // Needs a current context. The locations here have to agree with the inputs of the vertex
  // shaders.
  glBindVertexArray(_sceneLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _sceneVertices);
  SetAttribute<FrameVertex>(0, 3, GL_FLOAT, offsetof(FrameVertex, position));
  SetAttribute<FrameVertex>(1, 4, GL_BYTE, offsetof(FrameVertex, normal));
  SetAttribute<FrameVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(FrameVertex, color));
  SetAttribute<FrameVertex>(3, 2, GL_FLOAT, offsetof(FrameVertex, uv));
  SetAttribute<FrameVertex>(4, 4, GL_UNSIGNED_BYTE, offsetof(FrameVertex, emission));

  glBindVertexArray(_overlayLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _overlayVertices);
  SetAttribute<DrawVertex>(0, 2, GL_FLOAT, offsetof(DrawVertex, position));
  SetAttribute<DrawVertex>(1, 2, GL_FLOAT, offsetof(DrawVertex, uv));
  SetAttribute<DrawVertex>(2, 4, GL_FLOAT, offsetof(DrawVertex, color));
  SetAttribute<DrawVertex>(3, 1, GL_FLOAT, offsetof(DrawVertex, edge));

  glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
  glBindTexture(GL_TEXTURE_2D, _shadowMap);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Frame::ShadowMapPixels,
                 Frame::ShadowMapPixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling now compares depths and gives how much passes instead of the depth itself; with the
  // linear filter the result is a blend of neighbouring comparisons.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Back to unit 0, or the next texture bound would take the shadow map's place.
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);

  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  // Expects colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Pushes the depths in the shadow map a little away from the sun, so that a lit surface does not
  // shade itself. It has an effect only while `PaintShadows` enables it.
  glPolygonOffset(1, 2);
}

int FramePainter::Paint(const Frame& frame, int width, int height) {
  _width = width;
  _height = height;
  _drawCallCount = 0;
  _textures.Sweep();

  // The binding of the index buffer is part of the vertex array, so the array has to be bound
  // before the indexes are streamed.
  glBindVertexArray(_sceneLayout);
  Stream(GL_ARRAY_BUFFER, _sceneVertices, frame.vertices);
  Stream(GL_ELEMENT_ARRAY_BUFFER, _sceneIndexes, frame.indexes);
  // `glClear` obeys both the scissor and the depth mask. A blended batch at the end of the last
  // frame leaves the mask off, and the depth would then not be cleared.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Without shadow indexes the map keeps its old contents, which is harmless: `PaintScene` then
  // leaves out `SHADOWED`.
  if (frame.shadowIndexCount > 0) PaintShadows(frame);
  PaintScene(frame);
  _sceneTarget.Resolve();
  PaintOverlay(frame.overlay);
  return _drawCallCount;
}

Picture FramePainter::ReadPixels() const {
  Picture picture(_width, _height);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // The error may come from any OpenGL call since the last check, so this covers the painting as
  // well as the reading.
  if (const GLenum error = glGetError()) throw Error("Drawing failed with error {:#x}", error);
  return picture;
}

void FramePainter::PaintShadows(const Frame& frame) {
  constexpr int Side = Frame::ShadowMapPixels;
  glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
  glViewport(0, 0, Side, Side);
  // Cleared before the scissor test is enabled, so that the rim gets the farthest depth too.
  glClear(GL_DEPTH_BUFFER_BIT);
  glScissor(ShadowRimPixels, ShadowRimPixels, Side - 2 * ShadowRimPixels,
            Side - 2 * ShadowRimPixels);
  for (const GLenum capability :
       {GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL, GL_DEPTH_TEST, GL_CULL_FACE}) {
    glEnable(capability);
  }
  glDisable(GL_BLEND);

  UseProgram(Gl::ShadowShader).Set("uViewProjection", frame.sun.shadowViewProjection);
  // The indexes that cast shadows come first in the frame's index buffer.
  DrawIndexes(0, frame.shadowIndexCount);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

void FramePainter::PaintScene(const Frame& frame) {
  const Color background = frame.backgroundColor;
  _sceneTarget.Bind(_width, _height);
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  for (const auto& [state, firstIndex, indexCount] : frame.batches) {
    std::string defines = BindTexture(state.isText, state.texture, GL_REPEAT);
    if (state.isBurning) defines += "#define BURNING\n";
    if (state.isLit) defines += "#define LIT\n";
    if (state.isLit && frame.shadowIndexCount > 0) defines += "#define SHADOWED\n";
    if (state.isLit && !frame.pointLights.empty()) {
      // The size of the arrays is fixed and the number of lights is a uniform, so a light more or
      // less does not build another program. A frame must not hold more than `MaxPointLights`.
      defines += fmt::format("#define POINT_LIGHTS {}\n", Frame::MaxPointLights);
    }
    const Gl::Program& program = UseProgram(Gl::SceneShader, defines);
    program.Set("uViewProjection", frame.viewProjection);
    if (state.isLit) SetLights(program, frame);

    Gl::SetEnabled(GL_BLEND, state.isBlended);
    Gl::SetEnabled(GL_CULL_FACE, !state.isTwoSided);
    Gl::SetEnabled(GL_DEPTH_TEST, !state.isOverlay);
    // Blended batches are still hidden by what is in front of them, but write no depth, so they do
    // not hide what is drawn after them.
    glDepthMask(!state.isBlended);
    DrawIndexes(firstIndex, indexCount);
  }
}

void FramePainter::PaintOverlay(const DrawList& overlay) {
  glBindVertexArray(_overlayLayout);
  Stream(GL_ARRAY_BUFFER, _overlayVertices, overlay.vertices);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);

  for (const DrawBatch& batch : overlay.batches) {
    // `BindTexture` both binds the texture and names the variant that reads it, so the two cannot
    // disagree.
    UseProgram(Gl::OverlayShader, BindTexture(batch.isText, batch.texture, GL_CLAMP_TO_EDGE))
        .Set("uScreenSize", Vec2(_width, _height));
    SetClip(batch.clip);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    ++_drawCallCount;
  }
  glDisable(GL_SCISSOR_TEST);
}

void FramePainter::DrawIndexes(std::uint32_t first, std::uint32_t count) {
  // The offset is in bytes: the index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, ToPointer(first * sizeof(std::uint32_t)));
  ++_drawCallCount;
}

const Gl::Program& FramePainter::UseProgram(const Gl::ShaderSource& source,
                                            const std::string& defines) {
  const Gl::Program& program =
      _programs.try_emplace({&source, defines}, source, defines).first->second;
  program.Use();
  return program;
}

const char* FramePainter::BindTexture(bool isText, const Ref<Texture>& texture, GLenum wrap) {
  // Text takes precedence over a texture, and reads the glyphs without regard to `wrap`. With
  // neither, nothing is bound and the variant without a texture is used.
  if (isText) {
    _textures.BindGlyphs();
    return "#define TEXT\n";
  }
  if (!texture) return "";
  _textures.Bind(*texture, wrap);
  return "#define TEXTURED\n";
}

}  // namespace Runtime
