/*
 * Produces the points of a box or a ring pattern one at a time, as the caller asks for them. Each
 * generator works out a bare point from its fields and passes it through `Scatter`, which applies
 * noise and then spread.
 */
#include "game/store/customers/Formations.h"

#include <cmath>
#include <numbers>

using namespace Runtime;

void FormationBase::Describe(TypeBuilder<FormationBase>& type) {
  type.Field("_noise", &FormationBase::_noise).Field("Spread", &FormationBase::Spread);
}

Vec3 FormationBase::GetNoise(Vec3 position) const {
  // The same position gives the same offset, equal on x and z. At a `_noise` of 0 every point
  // samples the noise at the origin, so the whole pattern shifts as one.
  const float noise = PerlinNoise(position.x * _noise, position.z * _noise);
  return {noise, 0, noise};
}

void BoxFormation::Describe(TypeBuilder<BoxFormation>& type) {
  type.Base<FormationBase>()
      .Field("_unitWidth", &BoxFormation::_unitWidth)
      .Field("_unitDepth", &BoxFormation::_unitDepth)
      .Field("_hollow", &BoxFormation::_hollow)
      .Field("_nthOffset", &BoxFormation::_nthOffset);
}

Generator<Vec3> BoxFormation::EvaluatePoints() const {
  // With a width of 5 this is 2.5, so x runs from -2.5 to 1.5 before stagger, noise and spread.
  const Vec3 middle = Vec3(_unitWidth, 0, _unitDepth) * 0.5f;
  for (int x = 0; x < _unitWidth; ++x) {
    for (int z = 0; z < _unitDepth; ++z) {
      const bool isBorder = x == 0 || x == _unitWidth - 1 || z == 0 || z == _unitDepth - 1;
      if (_hollow && !isBorder) continue;
      const Vec3 stagger = Axis::Right * (z % 2 == 1 ? _nthOffset : 0);
      co_yield Scatter(Vec3(x, 0, z) + stagger - middle);
    }
  }
}

void RadialFormation::Describe(TypeBuilder<RadialFormation>& type) {
  type.Base<FormationBase>()
      .Field("_amount", &RadialFormation::_amount)
      .Field("_radius", &RadialFormation::_radius)
      .Field("_radiusGrowthMultiplier", &RadialFormation::_radiusGrowthMultiplier)
      .Field("_rotations", &RadialFormation::_rotations)
      .Field("_rings", &RadialFormation::_rings)
      .Field("_ringOffset", &RadialFormation::_ringOffset)
      .Field("_nthOffset", &RadialFormation::_nthOffset);
}

Generator<Vec3> RadialFormation::EvaluatePoints() const {
  const float sweep = 2 * std::numbers::pi_v<float> * _rotations;
  for (int ring = 0; ring < _rings; ++ring) {
    // Integer division: 10 points on 3 rings give 3 each, 9 in all. With fewer points than rings
    // this is 0, and the inner loop ends before it can divide by it.
    const int perRing = _amount / _rings;
    for (int place = 0; place < perRing; ++place) {
      // Ten points and one rotation give steps of 36 degrees, the last at 324, so it doesn't fall
      // on the first.
      const float angle = place * sweep / perRing + (ring % 2 == 1 ? _nthOffset : 0);
      const float radius = _radius + ring * _ringOffset + place * _radiusGrowthMultiplier;
      co_yield Scatter(Vec3(std::cos(angle), 0, std::sin(angle)) * radius);
    }
  }
}
