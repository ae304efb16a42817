#pragma once

#include "runtime/reflection/TypeBuilder.h"

namespace Stackyard {

/// The grid in which the items of a stack stand, from its pivot: columns to the right, rows
/// forward, layers up.
struct RowColumnHeight {
  static void Describe(Runtime::TypeBuilder<RowColumnHeight>& type);

  /// A count of 0 makes a stack that is full from the start.
  int GetCapacity() const;

  int RowCount = 1;
  int ColumnCount = 1;
  int HeightCount = 1;
  float HeightOffset = 0;     ///< Between layers.
  float RowColumnOffset = 0;  ///< Between rows, and between columns.
};

}  // namespace Stackyard
