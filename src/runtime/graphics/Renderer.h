#pragma once

#include <vector>

#include "runtime/core/Math.h"
#include "runtime/scene/Component.h"

namespace Runtime {

class DrawQueue;
class Material;
struct Surface;

/// A component that shows something in the world while it is enabled.
class Renderer : public Component {
 public:
  static void Describe(TypeBuilder<Renderer>& type);

  /// The first of `GetMaterials`, which gains a plain material when it is empty.
  Ref<Material> GetMaterial();
  /// This renderer's own materials, which can be changed without touching other objects. Shared
  /// ones are replaced by copies first.
  const std::vector<Ref<Material>>& GetMaterials();

  /// The materials as they are, shared or not. Each draws the whole shape, in order; without any,
  /// the shape is drawn in its own colours.
  const std::vector<Ref<Material>>& GetSharedMaterials() const { return _materials; }
  /// The first of them, or empty.
  Ref<Material> GetSharedMaterial() const;
  void SetMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }

  /// Adds what it shows to a frame.
  virtual void Draw(DrawQueue& queue) = 0;

  /// Multiplies the colours of the shape and its materials. Less than full opacity blends.
  Color color;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The look of `material`, or `plain` without one, tinted by `color`.
  Surface GetSurface(const Ref<Material>& material, const Surface& plain) const;

 private:
  std::vector<Ref<Material>> _materials;
  std::vector<Ref<Material>> _ownMaterials;
};

}  // namespace Runtime
