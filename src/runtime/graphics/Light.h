#pragma once

#include "runtime/core/Math.h"
#include "runtime/scene/Component.h"

namespace Runtime {

enum class LightType { Directional, Point };

/// The first enabled directional light is the sun: it shines along its object's forward direction,
/// casts the shadows and sets the light that comes from all around. A scene without one is lit by
/// a sun with these defaults.
class Light : public Component {
 public:
  static void Describe(TypeBuilder<Light>& type);

  LightType type = LightType::Directional;
  Color color{1, 0.99f, 0.76f, 1};
  float intensity = 1;
  float range = 5;  ///< Of a point light.

  Color skyColor{0.72f, 0.72f, 0.85f, 1};     ///< On faces that look up, also in shadow.
  Color groundColor{0.82f, 0.78f, 0.78f, 1};  ///< On faces that look down.
  float shadowStrength = 1;                   ///< 0 casts none.
  float shadowDistance = 50;  ///< From the camera. The shorter, the finer the shadows.

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Runtime
