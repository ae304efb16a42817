/*
 * Registers the grid's fields, with a range of 1 to 30 for each count, and multiplies the counts
 * into a capacity.
 */
#include "game/kit/items/RowColumnHeight.h"

namespace Stackyard {

void RowColumnHeight::Describe(Runtime::TypeBuilder<RowColumnHeight>& type) {
  constexpr float MaxCount = 30;
  type.Field("RowCount", &RowColumnHeight::RowCount).Range(1, MaxCount);
  type.Field("ColumnCount", &RowColumnHeight::ColumnCount).Range(1, MaxCount);
  type.Field("HeightCount", &RowColumnHeight::HeightCount).Range(1, MaxCount);
  type.Field("HeightOffset", &RowColumnHeight::HeightOffset)
      .Field("RowColumnOffset", &RowColumnHeight::RowColumnOffset);
}

int RowColumnHeight::GetCapacity() const {
  // The cast makes the whole product a double: 2000 * 2000 * 2000 would overflow an int before it
  // could be saturated.
  return Runtime::SaturateToInt(static_cast<double>(RowCount) * ColumnCount * HeightCount);
}

}  // namespace Stackyard
