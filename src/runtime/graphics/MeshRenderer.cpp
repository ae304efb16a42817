/*
 * Queues its mesh once for each shared material, with the object's matrix, the mesh's bounds and a
 * surface made from that material.
 */
#include "runtime/graphics/MeshRenderer.h"

#include "runtime/graphics/DrawQueue.h"
#include "runtime/graphics/Mesh.h"
#include "runtime/scene/Transform.h"

namespace Runtime {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>()
      .Field("mesh", &MeshRenderer::mesh)
      .Field("castsShadows", &MeshRenderer::castsShadows);
}

void MeshRenderer::Draw(DrawQueue& queue) {
  if (!mesh) return;
  const auto drawWith = [&](const Ref<Material>& material) {
    Surface surface = GetSurface(material, {});
    // Only opaque surfaces cast shadows, whatever the flag says.
    surface.castsShadows = castsShadows && surface.blend == Blend::Opaque;
    queue.Add(mesh->GetGeometry(), mesh->GetBounds(), GetTransform().GetMatrix(),
              std::move(surface));
  };
  // Without materials the loop below would draw nothing, so the mesh is drawn once with the
  // default surface.
  if (GetSharedMaterials().empty()) drawWith(nullptr);
  for (const Ref<Material>& material : GetSharedMaterials()) drawWith(material);
}

}  // namespace Runtime
