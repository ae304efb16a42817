#pragma once

#include "runtime/core/Generator.h"
#include "runtime/scene/Component.h"

/// A pattern of places on the ground for a crowd.
class FormationBase : public Runtime::Component {
 public:
  static void Describe(Runtime::TypeBuilder<FormationBase>& type);

  /// In local space.
  virtual Runtime::Generator<Runtime::Vec3> EvaluatePoints() const = 0;

  Runtime::Vec3 GetNoise(Runtime::Vec3 position) const;

 protected:
  /// A point of the bare pattern, with noise and spread applied.
  Runtime::Vec3 Scatter(Runtime::Vec3 point) const { return (point + GetNoise(point)) * Spread; }

  float _noise = 0;
  float Spread = 1;
};

/// Columns along x, each running along z.
class BoxFormation : public FormationBase {
 public:
  static void Describe(Runtime::TypeBuilder<BoxFormation>& type);

  Runtime::Generator<Runtime::Vec3> EvaluatePoints() const override;

 private:
  int _unitWidth = 5;
  int _unitDepth = 5;
  bool _hollow = false;  ///< Only the border.
  float _nthOffset = 0;  ///< Shifts every other row along x.
};

/// Rings or spirals, from the inside out.
class RadialFormation : public FormationBase {
 public:
  static void Describe(Runtime::TypeBuilder<RadialFormation>& type);

  Runtime::Generator<Runtime::Vec3> EvaluatePoints() const override;

 private:
  int _amount = 10;  ///< Shared evenly among the rings; a remainder is left out.
  float _radius = 1;
  float _radiusGrowthMultiplier = 0;  ///< Added to the radius from one point to the next.
  float _rotations = 1;
  int _rings = 1;
  float _ringOffset = 1;
  float _nthOffset = 0;  ///< Turns every other ring, in radians.
};
