/*
 * Describes a light's settings by name and enters it in the roster from which `Lighting` picks the
 * sun and the point lights.
 */
#include "runtime/graphics/Light.h"

#include "runtime/graphics/Roster.h"

namespace Runtime {

void Light::Describe(TypeBuilder<Light>& type) {
  type.Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("skyColor", &Light::skyColor)
      .Field("groundColor", &Light::groundColor);
  type.Field("intensity", &Light::intensity).Range(0, 100);
  type.Field("range", &Light::range).Range(0.01f, 1000);
  type.Field("shadowStrength", &Light::shadowStrength).Range(0, 1);
  type.Field("shadowDistance", &Light::shadowDistance).Range(1, 1000);
}

// Both kinds share this roster; `Lighting` checks `type` at each lookup, so it may change while
// enabled.
void Light::OnEnable() { Roster<Light>::Add(*this); }

void Light::OnDisable() { Roster<Light>::Remove(*this); }

}  // namespace Runtime
