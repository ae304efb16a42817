#pragma once

#include <string_view>

#include "runtime/core/Math.h"

namespace Runtime {

class Mesh;

/// Guides for authoring, drawn over the next frame. Call them from the gizmo passes, which run with
/// `--gizmos`. All positions are in world space.
namespace Gizmos {

void DrawLine(Vec3 from, Vec3 to, Color color);
void DrawSphere(Vec3 center, float radius, Color color);
void DrawWireSphere(Vec3 center, float radius, Color color);
void DrawCube(Vec3 center, Vec3 size, Color color);
void DrawWireCube(Vec3 center, Vec3 size, Color color);
void DrawMesh(const Mesh& mesh, Vec3 position, Quat rotation, Vec3 scale, Color color);
/// Centred `pixelsDown` below the place on the screen where `position` is seen.
void DrawText(std::string_view text, Vec3 position, Color color, float sizePixels,
              float pixelsDown = 0);

}  // namespace Gizmos
}  // namespace Runtime
