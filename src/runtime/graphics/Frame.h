#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/canvas/DrawList.h"
#include "runtime/graphics/DrawQueue.h"
#include "runtime/graphics/Picture.h"

namespace Runtime {

/// A vertex in world space that carries its material's values along, so that things of different
/// materials can share a draw call. Bytes run from 0 to 1, and the normal's from -1 to 1.
struct FrameVertex {
  Vec3 position;
  std::array<std::int8_t, 4> normal{};
  Pixel color;
  Vec2 uv;
  std::uint8_t emission = 0;
  std::uint8_t burnAmount = 0;
  std::uint8_t hiding = 0;  ///< Of what lies behind: 0 adds light.
  std::uint8_t textEdge = 0;
};

/// All that two things must have in common to share a draw call.
struct BatchState {
  bool operator==(const BatchState&) const = default;

  Ref<Texture> texture;
  bool isText = false;
  bool isLit = false;
  bool isBurning = false;
  bool isBlended = false;
  bool isTwoSided = false;
  bool isOverlay = false;
};

struct FrameBatch {
  BatchState state;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// Colours are linear light here.
struct Sunlight {
  Vec3 towardSun;
  Vec3 color, skyColor, groundColor;
  float shadowStrength = 0;
  Mat4 shadowViewProjection;
  float shadowTexelSize = 0;  ///< World units.
};

/// Everything a host needs to draw one frame.
struct Frame {
  static constexpr int ShadowMapPixels = 1024;
  static constexpr int MaxPointLights = 8;

  Color backgroundColor;
  Mat4 viewProjection;
  Sunlight sun;
  std::vector<PointLight> pointLights;

  std::vector<FrameVertex> vertices;
  /// Those of the shadow casters come first, then those of the batches.
  std::vector<std::uint32_t> indexes;
  std::uint32_t shadowIndexCount = 0;
  std::vector<FrameBatch> batches;

  /// The canvases, and the gizmos that lie on the screen.
  DrawList overlay;
};

}  // namespace Runtime
