#pragma once

#include "runtime/graphics/Renderer.h"

namespace Runtime {

class Mesh;

/// Gives its object a mesh, and draws it while enabled.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  void Draw(DrawQueue& queue) override;

  Ref<Mesh> mesh;
  bool castsShadows = true;
};

}  // namespace Runtime
