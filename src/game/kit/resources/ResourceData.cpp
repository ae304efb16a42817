/*
 * Exposes a resource's icon and count variable as named fields, so that content can set them.
 */
#include "game/kit/resources/ResourceData.h"

#include "runtime/graphics/Texture.h"

namespace Stackyard::DataAssets {

void ResourceData::Describe(Runtime::TypeBuilder<ResourceData>& type) {
  type.Field("Sprite", &ResourceData::Sprite)
      .Field("CollectedAmount", &ResourceData::CollectedAmount);
}

}  // namespace Stackyard::DataAssets
