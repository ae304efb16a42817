#pragma once

#include "runtime/scene/Component.h"

namespace Kovenza::Engine::Gizmos {

/// Draws guides for authoring, in one of the two gizmo passes.
class KovGizmosDrawerBase : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<KovGizmosDrawerBase>& type);

  bool IsDrawGizmos = true;
  /// Whether it draws only while its object is selected.
  bool IsDrawGizmosWhenSelected = true;

 protected:
  void OnDrawGizmos() override;
  void OnDrawGizmosSelected() override;

  virtual void OnGizmos() = 0;
};

}  // namespace Kovenza::Engine::Gizmos
