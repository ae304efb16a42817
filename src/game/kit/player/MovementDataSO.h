#pragma once

#include "runtime/scene/Asset.h"

namespace Stackyard::DataAssets {

/// Speeds in units per second, for movers that do not follow an upgrade configuration.
class MovementDataSO : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<MovementDataSO>& type) {
    type.Field("SideMoveSpeed", &MovementDataSO::SideMoveSpeed)
        .Field("ForwardMoveSpeed", &MovementDataSO::ForwardMoveSpeed);
  }

  float SideMoveSpeed = 0;
  float ForwardMoveSpeed = 0;
};

}  // namespace Stackyard::DataAssets
