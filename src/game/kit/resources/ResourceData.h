#pragma once

#include "game/kit/saving/Saveables.h"

namespace Runtime {
class Sprite;
}

namespace Stackyard::DataAssets {

/// One resource: its icon and its count.
class ResourceData : public Runtime::Asset {
 public:
  static void Describe(Runtime::TypeBuilder<ResourceData>& type);

  Runtime::Ref<Runtime::Sprite> Sprite;
  Runtime::Ref<SaveableRuntimeIntVariable> CollectedAmount;
};

}  // namespace Stackyard::DataAssets
