/*
 * Keeps a renderer's materials and works out the surface they are drawn with. Materials stay
 * shared until someone asks for the renderer's own, and being enabled puts it on the roster.
 */
#include "runtime/graphics/Renderer.h"

#include <algorithm>

#include "runtime/graphics/DrawQueue.h"
#include "runtime/graphics/Roster.h"

namespace Runtime {

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Field("materials", &Renderer::_materials).Field("color", &Renderer::color);
}

Ref<Material> Renderer::GetMaterial() {
  if (_materials.empty()) _materials.emplace_back();
  return GetMaterials().front();
}

const std::vector<Ref<Material>>& Renderer::GetMaterials() {
  for (Ref<Material>& material : _materials) {
    if (!material) {
      material = Material::Create();
    } else if (std::ranges::count(_ownMaterials, material) == 0) {
      // Those found in `_ownMaterials` are kept, so repeated calls copy nothing. Materials set
      // since the last call are copied, and one listed twice gets two copies.
      material = material->Copy();
    }
  }
  _ownMaterials = _materials;
  return _materials;
}

Ref<Material> Renderer::GetSharedMaterial() const {
  return _materials.empty() ? nullptr : _materials.front();
}

void Renderer::OnEnable() { Roster<Renderer>::Add(*this); }

void Renderer::OnDisable() { Roster<Renderer>::Remove(*this); }

Surface Renderer::GetSurface(const Ref<Material>& material, const Surface& plain) const {
  Surface surface = material ? material->GetSurface() : plain;
  surface.color = surface.color * color;
  if (surface.blend == Blend::Opaque && color.a < 1) {
    surface.blend = Blend::Alpha;
    // A queue that is already later stays as it is.
    surface.queue = std::max(surface.queue, RenderQueue::Transparent);
  }
  return surface;
}

}  // namespace Runtime
