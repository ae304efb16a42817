#pragma once

#include "runtime/graphics/Mesh.h"

/// The ends of a mesh, in its own space. Of equal vertices the first counts; without any, the
/// coordinate asked for is infinite.
namespace Kovenza::Engine::Extensions::KovMeshExt {

Runtime::Vec3 GetTopVertex(const Runtime::Mesh& src);
Runtime::Vec3 GetRightVertex(const Runtime::Mesh& src);

/// The top and the right vertex mirrored, so these suit a mesh that is symmetric about its origin.
Runtime::Vec3 GetBottomVertex(const Runtime::Mesh& src);
Runtime::Vec3 GetLeftVertex(const Runtime::Mesh& src);

}  // namespace Kovenza::Engine::Extensions::KovMeshExt
